/*
 * Follows one dish from the player's taps to the heroine's work. Each tap strikes out recipes that
 * do not fit and raises predictionStep, while her work raises currentStep inside the recipes
 * themselves, so the distance between the two is what she has still to do. The recipes belong to
 * the assembler and are only pointed at here. The tray reservation is made at the start, follows
 * the taps, and goes when the dish is cancelled, completed or bound for a machine.
 */
#include "Scripts/Products/PredictedCompound.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Products/CompoundAssembler.h"
#include "Scripts/Products/IngredientButton.h"
#include "Scripts/Products/Inventory.h"

using Kvo::GameEventSystem;

PredictedCompound::PredictedCompound(CompoundAssembler& assembler, std::string name)
    : name(std::move(name)), parentAssembler(assembler) {
    for (CompoundRecipe& recipe : assembler.recipes) acceptableRecipes.push_back(&recipe);
    // FirstRecipe reads the front of the list, so an assembler without recipes gets no
    // reservation.
    if (acceptableRecipes.empty()) return;
    inventoryReservation = std::make_shared<CompoundReservation>(FirstRecipe());
    Hero::Instance()->Tray().ReserveSlot(inventoryReservation);
}

// One matching recipe is enough, since the tap itself will strike out the others.
bool PredictedCompound::WillContinueWith(Ref<IngredientButton> button) const {
    if (cancelled || IsFullyPredicted()) return false;
    return std::ranges::any_of(acceptableRecipes, [&](const CompoundRecipe* recipe) {
        return recipe->ExpectingIngredient(button, predictionStep);
    });
}

bool PredictedCompound::EndsWith(Ref<IngredientButton> button) const {
    return IsFullyPredicted() && FirstRecipe().GetLastStep().button == button;
}

// When no recipe fits, the dish is cancelled before the button's stock or the step count is
// touched.
void PredictedCompound::ContinueRecipePredictionWith(Ref<IngredientButton> button) {
    Log::Info("Continue prediction with {}", button->Name());
    std::erase_if(acceptableRecipes, [&](const CompoundRecipe* recipe) {
        return !recipe->ExpectingIngredient(button, predictionStep);
    });
    if (acceptableRecipes.empty()) return ClearReservation();
    // Has to come before the step is raised, because it wants the index of the step just tapped.
    // The third tap of three arrives here with predictionStep 2, the last step, and only then
    // makes it 3, which IsFullyPredicted compares with the length.
    UpdateReservation();
    button->PreConsumeItem();
    ++predictionStep;
}

PredictedCompound::StepResult PredictedCompound::WorkOnPredictedCompound(Ref<IngredientButton> button) {
    const auto expects = [&](const CompoundRecipe* recipe) { return recipe->ExpectingIngredient(button); };
    if (std::ranges::none_of(acceptableRecipes, expects)) {
        Log::Warning("{} not expecting ingredient {} at step {}", name, button->Name(),
                     acceptableRecipes.empty() ? "unknown" : std::to_string(WorkStep()));
        return StepResult::notExpected;
    }
    // Told before the recipes advance, while currentStep is still the step that she is working on.
    AnnounceStep();

    StepResult result = StepResult::inprogress;
    // Walks a copy, so that the loop stays valid should a call made from within AddIngredient
    // change the list.
    for (CompoundRecipe* recipe : std::vector(acceptableRecipes)) {
        switch (recipe->AddIngredient(button)) {
            case CompoundRecipe::AddResult::NextStep: result = StepResult::nextstep; break;
            case CompoundRecipe::AddResult::Error:
                Log::Warning("Error in recipe next step");
                if (cancelled) return StepResult::notExpected;  // by the mistake that the recipe has raised
                // One recipe that moves on outweighs others that fail, whichever comes first in
                // the list.
                if (result != StepResult::nextstep) result = StepResult::notExpected;
                break;
            case CompoundRecipe::AddResult::Completed:
                ClearReservation();
                button->ConsumeItem();
                return StepResult::completed;
        }
    }
    if (result != StepResult::nextstep) return result;
    // Taken once after the loop, however many recipes moved on, because she has used up a single
    // item.
    button->ConsumeItem();
    // With two taps and two steps done she has caught up and awaits the next tap; with three taps
    // there is more to do.
    return predictionStep == acceptableRecipes.back()->currentStep ? StepResult::awaiting
                                                                   : StepResult::nextstep;
}

void PredictedCompound::ClearReservation() {
    cancelled = true;
    // The member is emptied before the release, so a second call finds nothing to release.
    if (const auto reservation = std::exchange(inventoryReservation, nullptr)) reservation->Release();
}

// Steps that she has worked on return to the real stock, the rest only to the foreseen one. With
// three taps and one step done, step 0 is put back and steps 1 and 2 are called off. Without
// `worked`, the progress in the shared recipes belongs to another prediction and counts as 0.
void PredictedCompound::GiveBackStock(bool worked) const {
    const int taken = worked ? WorkStep() : 0;
    for (int i = 0; i < predictionStep; ++i) {
        IngredientButton& button = *FirstRecipe().GetStep(i).button;
        if (!button.hasStock) continue;
        if (i >= taken) {
            button.GiveBackPreConsumed();
            continue;
        }
        button.SetCurrentQuantity(button.CurrentQuantity() + 1);
        // A rise from 0 to 1 ends the sold-out state, so the grey has to be looked at again.
        button.CheckMaterialForQuantity();
    }
}

std::string PredictedCompound::ToString() const {
    return fmt::format("--{}--\n[Acceptable :{}]\n[Predicted step :{}]\n[Workstep :{}]", name,
                       acceptableRecipes.size(), predictionStep,
                       acceptableRecipes.empty() ? "No recipe" : std::to_string(WorkStep()));
}

// While no recipe is on its last step, the last one in the list decides what the reservation
// shows. The first that is on its last step ends the search and fixes the reservation.
void PredictedCompound::UpdateReservation() {
    if (!inventoryReservation || handedOver) return;
    for (const CompoundRecipe* recipe : acceptableRecipes) {
        inventoryReservation->SetCompoundRecipe(*recipe);
        inventoryReservation->SetStep(predictionStep);
        if (!recipe->IsLastStep(predictionStep)) continue;
        handedOver = true;
        // A dish that still has to cook goes to a machine and not to the tray, so its place is
        // freed without cancelling the prediction.
        if (recipe->Cooks()) std::exchange(inventoryReservation, nullptr)->Release();
        return;
    }
}

// A recipe of one step counts as a first step; the last step of a longer one gets only the
// starting event.
void PredictedCompound::AnnounceStep() const {
    auto& events = GameEventSystem::Events();
    events.compoundStarting.Invoke(parentAssembler);
    const CompoundRecipe& recipe = FirstRecipe();
    if (recipe.currentStep == 0) {
        events.compoundFirstStep.Invoke(recipe.GetStep(0));
    } else if (!recipe.IsOnLastStep()) {
        events.compoundStep.Invoke(recipe.GetStep(recipe.currentStep));
    }
}
