/*
 * Announces taps on an ingredient, and lets the heroine work on it only while it is available and
 * its assembler claims it.
 */
#include "Scripts/Products/IngredientButton.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Products/CompoundAssembler.h"

ENGINE_REGISTER(IngredientButton);

void IngredientButton::Describe(Schema<IngredientButton>& schema) {
    schema.Inherit<ItemButton>().Field("parentAssembler", &IngredientButton::parentAssembler);
}

void IngredientButton::OnClicked() {
    ItemButton::OnClicked();
    Kvo::GameEventSystem::Events().ingredientClicked.Invoke(this);
}

// Without an assembler the answer is no, as the reference is tested before it is asked.
bool IngredientButton::CanHeroWorkOnButton(Hero& /*hero*/) {
    return IsAvailable() && parentAssembler && parentAssembler->HeroWantsToWorkOnIngredient(this);
}
