/*
 * Announces taps on a crate and gives the heroine a restocking state of its own in place of the
 * usual work, with the crate's restock as the result.
 */
#include "Scripts/Products/RestockButton.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/HeroRestockState.h"

ENGINE_REGISTER(RestockButton);

void RestockButton::Describe(Schema<RestockButton>& schema) {
    schema.Inherit<ItemButton>()
        .Field("movingSpriteColor", &RestockButton::movingSpriteColor)
        .Field("movingSpriteTransitionDuration", &RestockButton::movingSpriteTransitionDuration)
        .Field("restock", &RestockButton::restock);
}

void RestockButton::OnClicked() {
    ItemButton::OnClicked();
    Kvo::GameEventSystem::Events().restockClicked.Invoke(this);
}

std::vector<StateParam> RestockButton::CreateStateParams() {
    return {std::make_shared<HeroRestockStateParam>(this, workAnimation)};
}

void RestockButton::SanityCheck() {
    ItemButton::SanityCheck();
    if (restock.itemButtons.empty()) Engine::Log::Error("RestockButton {} has no restock.", Name());
}

void RestockButton::OnEnable() {
    // Without a stock, IsAvailable holds whatever the quantities say, so the crate cannot sell
    // out.
    hasStock = false;
    // The restock has to know its crate before anything runs it, be it her work or a delivery.
    restock.parentButton = this;
    ItemButton::OnEnable();
}
