#pragma once

#include <memory>
#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Products/PredictedCompound.h"

class GameButton;

/// A set of recipes with their ingredient buttons. Taps queue up predictions; the heroine's work always
/// goes to the oldest. A dish that she leaves half made is dropped, and its ingredients go back.
class CompoundAssembler : public Kvo::KvoMono {
public:
    static void Describe(Schema<CompoundAssembler>& schema);

    bool IsForMe(Ref<IngredientButton> button) const;
    bool HeroWantsToWorkOnIngredient(Ref<IngredientButton> button) const { return IsForMe(button); }

    /// The last of those that put the product on the tray, if any does.
    const CompoundRecipe* GetRecipeThatLoots(const AssetPtr<Product>& product) const;
    bool CanLoot(const AssetPtr<Product>& product) const { return GetRecipeThatLoots(product) != nullptr; }
    std::vector<Ref<IngredientButton>> GetRequiredIngredientButtonsToLoot(
        const AssetPtr<Product>& product) const;

    /// What the first recipe that uses the button puts on the tray.
    AssetPtr<Product> GetLootProductOf(Ref<IngredientButton> button) const;

    void SanityCheck() override;

    std::vector<CompoundRecipe> recipes;  // predictions point into it

private:
    using StepResult = PredictedCompound::StepResult;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnIngredientClicked(Ref<IngredientButton> button);
    void OnClickedElsewhere();
    void OnWorkStarting(Ref<GameButton> button);
    void OnWorkFinished(Ref<GameButton> button);
    void OnHeroMistake(Ref<GameButton> button);
    void ClearWorkCompound(StepResult result);

    int debugCount = 0;
    std::vector<Ref<IngredientButton>> myButtons;  // joined by those that the recipes name
    std::vector<std::shared_ptr<PredictedCompound>> predictedCompounds;  // oldest first
    std::shared_ptr<PredictedCompound> currentWorkCompound;              // what her last work belonged to
};
