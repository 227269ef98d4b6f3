/*
 * A tap takes one off the foreseen stock and reserves a tray place; when the heroine's work ends,
 * stock and room are checked again before the loot is handed over and the real stock falls.
 */
#include "Scripts/Products/ProductButton.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Products/Inventory.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(ProductButton);

void ProductButton::Describe(Schema<ProductButton>& schema) {
    schema.Inherit<ItemButton>().Field("loot", &ProductButton::loot);
}

void ProductButton::OnClicked() {
    ItemButton::OnClicked();
    GameEventSystem::Events().productClicked.Invoke(this);
    // Asks the foreseen stock: with one item left and one tap waiting, a second tap reserves
    // nothing, though its click has been announced.
    if (!loot.product || !WillBeAvailable()) return;
    PreConsumeItem();
    Hero::Instance()->Tray().ReserveSlot(std::make_shared<ProductReservation>(loot.product));
}

// A sold-out button refuses silently; only a full tray is announced.
bool ProductButton::CanHeroWorkOnButton(Hero& hero) {
    if (!IsAvailable()) return false;
    if (hero.Tray().HasRoomFor(loot.product)) return true;
    GameEventSystem::Events().inventoryFull.Invoke(loot.product);
    return false;
}

void ProductButton::SanityCheck() {
    ItemButton::SanityCheck();
    if (!loot.product) Engine::Log::Error("ProductButton {} has no loot", Name());
}

void ProductButton::OnWorkFinished(Ref<GameButton> button) {
    if (button != this) return;
    if (!loot.product) {
        Engine::Log::Warning("{} received a finish work event but has no Service to execute", Name());
    } else if (CanHeroWorkOnButton(*Hero::Instance())) {
        loot.parentButton = this;
        loot.origin = LootObject::eLootOrigin::productButton;
        loot.Execute();
        ConsumeItem();
    }
    // Done after a refusal too, so that a tap which yielded nothing does not keep the foreseen
    // stock low.
    if (hasStock) ForeseeOnlyWhatIsThere();
}
