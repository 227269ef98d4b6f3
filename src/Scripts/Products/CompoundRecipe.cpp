/*
 * Moves a recipe on by one step for each right ingredient, and executes its loot or cooking result
 * at the last one. Any attempt that ends, well or badly, starts currentStep over. A
 * CompoundReservation has its own copy of the recipe and its own step, so what the tray shows does
 * not depend on currentStep.
 */
#include "Scripts/Products/CompoundRecipe.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Products/IngredientButton.h"

using Kvo::GameEventSystem;

void CompoundRecipeStep::Describe(Schema<CompoundRecipeStep>& schema) {
    schema.Field("button", &CompoundRecipeStep::button)
        .Field("balloonSprite", &CompoundRecipeStep::balloonSprite);
}

void CompoundRecipe::Describe(Schema<CompoundRecipe>& schema) {
    schema.Field("name", &CompoundRecipe::name)
        .Field("steps", &CompoundRecipe::steps)
        .Field("resultType", &CompoundRecipe::resultType)
        .Field("lootResult", &CompoundRecipe::lootResult)
        .Field("cookResult", &CompoundRecipe::cookResult);
}

// With three steps, 5 gives index 2 and -1 gives 0. A recipe without steps has no valid index, so
// at() throws.
const CompoundRecipeStep& CompoundRecipe::GetStep(int index) const {
    return steps.at(std::max(0, std::min(index, Length() - 1)));
}

// Compares addresses: a step of a copied recipe does not count, even if its button is the same.
bool CompoundRecipe::OwnStep(const Step& step) const {
    return std::ranges::any_of(steps, [&](const Step& own) { return &own == &step; });
}

CompoundRecipe::AddResult CompoundRecipe::AddIngredient(Ref<IngredientButton> button) {
    Log::Info("{} received {} currentStep = {}", name, button->Name(), currentStep);
    if (ExpectingIngredient(button) && !IsOnLastStep()) {
        ++currentStep;
        return AddResult::NextStep;
    }
    const AddResult outcome = ExpectingIngredient(button) ? Complete() : AddResult::Error;
    Reset();
    return outcome;
}

CompoundRecipe::AddResult CompoundRecipe::Complete() {
    const Step& last = GetLastStep();
    LootObject& result = Cooks() ? cookResult : lootResult;
    if (!result.CanExecute()) {
        GameEventSystem::Events().heroMistake.Invoke(last.button);
        return AddResult::Error;
    }
    // Both are set before Execute, which for a cooking result hands this very object to the
    // listeners.
    result.origin = LootObject::eLootOrigin::compound;
    result.parentButton = last.button;
    result.Execute();
    GameEventSystem::Events().compoundStepFinished.Invoke(last);
    return AddResult::Completed;
}

void CompoundReservation::SetCompoundRecipe(const CompoundRecipe& recipe) {
    compoundRecipe = recipe;
    // This announces the new preview, so the recipe has to be in place by now.
    SetProduct(recipe.GetResult().product);
}

void CompoundReservation::SetStep(int value) {
    step = value;
    PreviewChanged();
}

// With three steps, 0 and 1 show their balloon sprites and 2 shows the finished product.
AssetPtr<Sprite> CompoundReservation::GetPreviewSprite() const {
    return compoundRecipe.IsLastStep(step) ? SlotReservation::GetPreviewSprite()
                                           : compoundRecipe.GetStep(step).balloonSprite;
}
