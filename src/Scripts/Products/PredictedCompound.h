#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Products/CompoundRecipe.h"

class CompoundAssembler;

/// One dish as the player has tapped it, often well ahead of the heroine. Each tap narrows down the recipes
/// that it can still be. From the first, it holds a place on the tray.
class PredictedCompound {
public:
    enum class predictionCompoundStepResult {
        notExpected,
        completed,
        awaiting,
        interrupted,
        nextstep,
        inprogress
    };
    using StepResult = predictionCompoundStepResult;

    /// Begins with all of the assembler's recipes, which must outlive it.
    PredictedCompound(CompoundAssembler& assembler, std::string name);

    /// The steps that the heroine has done; -1 without a recipe.
    int WorkStep() const { return acceptableRecipes.empty() ? -1 : FirstRecipe().currentStep; }

    /// Whether she has begun, and has done every step that was tapped.
    bool IsAwaiting() const { return WorkStep() > 0 && WorkStep() == predictionStep; }
    bool IsFullyPredicted() const {
        return !acceptableRecipes.empty() && predictionStep >= FirstRecipe().Length();
    }
    bool WillContinueWith(Ref<IngredientButton> button) const;
    bool EndsWith(Ref<IngredientButton> button) const;

    /// The player has tapped the button.
    void ContinueRecipePredictionWith(Ref<IngredientButton> button);

    /// The heroine has worked on the button.
    StepResult WorkOnPredictedCompound(Ref<IngredientButton> button);

    /// Cancels it, and frees its place on the tray unless a product has filled that.
    void ClearReservation();
    bool HoldsReservation() const { return inventoryReservation != nullptr; }

    /// Dropped: what the heroine has taken for it goes back, and what its taps foresaw her taking. Only the
    /// oldest has been worked on.
    void GiveBackStock(bool worked) const;

    std::string ToString() const;

private:
    const CompoundRecipe& FirstRecipe() const { return *acceptableRecipes.front(); }
    void UpdateReservation();
    void AnnounceStep() const;

    std::string name;
    std::vector<CompoundRecipe*> acceptableRecipes;  // shared with other predictions, progress and all
    std::shared_ptr<CompoundReservation> inventoryReservation;
    bool handedOver = false;  // the reservation is for the finished product, and follows the taps no more
    bool cancelled = false;
    int predictionStep = 0;  // the taps so far
    Ref<CompoundAssembler> parentAssembler;
};
