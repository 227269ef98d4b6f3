#pragma once

#include <string>
#include <vector>

#include "Scripts/Products/CookingItem.h"
#include "Scripts/Products/InventorySlot.h"

class IngredientButton;

struct CompoundRecipeStep {
    static void Describe(Schema<CompoundRecipeStep>& schema);

    Ref<IngredientButton> button;
    AssetPtr<Sprite> balloonSprite;  // the dish so far, in the heroine's balloon and on the tray
};

/// Ingredients in a fixed order, what they make, and how far the heroine has really got with them.
struct CompoundRecipe {
    using Step = CompoundRecipeStep;
    enum class eCompoundResult { loot, cook };
    enum class AddResult { NextStep, Error, Completed };

    static void Describe(Schema<CompoundRecipe>& schema);

    bool Cooks() const { return resultType == eCompoundResult::cook; }
    const LootObject& GetResult() const { return Cooks() ? cookResult : lootResult; }

    int Length() const { return static_cast<int>(steps.size()); }

    /// An index beyond either end gives the step at that end.
    const Step& GetStep(int index) const;
    const Step& GetLastStep() const { return GetStep(Length() - 1); }
    bool OwnStep(const Step& step) const;
    bool IsLastStep(int index) const { return index == Length() - 1; }
    bool IsOnLastStep() const { return IsLastStep(currentStep); }
    bool ExpectingIngredient(Ref<IngredientButton> button, int index) const {
        return GetStep(index).button == button;
    }
    bool ExpectingIngredient(Ref<IngredientButton> button) const {
        return ExpectingIngredient(button, currentStep);
    }

    /// The heroine has worked on the button. The last step executes the result, or else is her mistake.
    AddResult AddIngredient(Ref<IngredientButton> button);
    void Reset() { currentStep = 0; }

    std::string name;
    std::vector<Step> steps;
    eCompoundResult resultType = eCompoundResult::loot;
    LootObject lootResult;
    CookingItem cookResult;
    int currentStep = 0;

private:
    AddResult Complete();
};

/// A place on the tray for a recipe, which shows the dish as far as the player has tapped it.
class CompoundReservation : public SlotReservation {
public:
    explicit CompoundReservation(const CompoundRecipe& recipe)
        : SlotReservation(recipe.GetResult().product), compoundRecipe(recipe) {}

    void SetCompoundRecipe(const CompoundRecipe& recipe);
    void SetStep(int value);
    AssetPtr<Sprite> GetPreviewSprite() const override;

private:
    CompoundRecipe compoundRecipe;  // a copy, since the tray may outlast the assembler
    int step = 0;
};
