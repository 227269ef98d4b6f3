/*
 * Takes a raw item from tap to cooker: the start of the work marks it as being prepared, and the
 * end sends it off and consumes it. The button is then offered again when loot or decay of the
 * same product is announced. Without a stock the quantity just swings between 1 and 0.
 */
#include "Scripts/Products/CookerButton.h"

#include "Framework/EventSystem/GameEventSystem.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(CookerButton);

void CookerButton::Describe(Schema<CookerButton>& schema) {
    schema.Inherit<ItemButton>().Field("cookingItem", &CookerButton::cookingItem);
}

void CookerButton::OnClicked() {
    ItemButton::OnClicked();
    // With stock left, the hitbox stays off after a tap until ShowButton turns it on again.
    if (hasStock && IsAvailable()) EnableHitbox(false);
    GameEventSystem::Events().cookerClicked.Invoke(this);
}

void CookerButton::ConsumeItem() {
    SetCurrentQuantity(hasStock ? CurrentQuantity() - 1 : 0);
    if (hasStock) GameEventSystem::Events().consumeItem.Invoke(this);
    if (!IsAvailable()) ShowButton(false);
}

void CookerButton::SanityCheck() {
    ItemButton::SanityCheck();
    if (!cookingItem.product) Engine::Log::Error("CookerButton {} produces no CookingItem.", Name());
}

void CookerButton::OnItemGone() {
    if (!hasStock) SetCurrentQuantity(1);
    ShowButton(true);
}

void CookerButton::OnEnable() {
    preparingItem = false;
    {
        auto events = GameEventSystem::Context(this);
        events->workStarting.AddListener(this, &CookerButton::OnWorkStarting);
        events->loot.AddListener(this, &CookerButton::OnLootOrDecay);
        events->decay.AddListener(this, &CookerButton::OnLootOrDecay);
    }
    cookingItem.parentButton = this;
    ItemButton::OnEnable();
    if (hasStock && initialQuantity <= 0) ShowButton(false);
}

void CookerButton::OnWorkStarting(Ref<GameButton> button) {
    if (button == this && IsAvailable()) preparingItem = true;
}

void CookerButton::OnWorkFinished(Ref<GameButton> button) {
    // The exchange clears the mark as it reads it, so each start of work yields at most one item.
    if (button != this || !std::exchange(preparingItem, false) || !IsAvailable()) return;
    // Asked before Execute, whose listeners may occupy the free cooker and so change the answer. A
    // lost item is still consumed, but the next is offered at once instead of waiting for loot or
    // decay.
    const bool lost = !cookingItem.CanExecute();
    cookingItem.Execute();
    ConsumeItem();
    if (lost) OnItemGone();
}

void CookerButton::OnLootOrDecay(const LootObject& loot) {
    if (loot.product == cookingItem.product) OnItemGone();
}

void CookerButton::ShowButton(bool show) {
    EnableHitbox(show);
    DisplayUpgradable(show);
}
