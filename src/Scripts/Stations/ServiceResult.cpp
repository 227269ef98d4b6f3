/*
 * Turns finished work into global events: Execute passes the result itself to the listeners, which
 * do the actual looting or restocking. The other methods are queries about the tray and the item
 * buttons.
 */
#include "Scripts/Stations/ServiceResult.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ItemButton.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(LootObject);
ENGINE_REGISTER(Restock);

void LootObject::Describe(Schema<LootObject>& schema) {
    schema.Field("product", &LootObject::product);
}

void LootObject::Execute() const {
    GameEventSystem::Events().loot.Invoke(*this);
}

int LootObject::GetMaxMoodGain() const {
    return GameParameters::Get().maxMoodGainForBasicService;
}

// Needs a living Hero instance. A full tray still passes if it holds a reservation for this
// product or if the heroine will use up something from it. A refusal raises an event, so this
// isn't a silent query.
bool LootObject::CanExecute() const {
    const Hero& hero = *Hero::Instance();
    const Inventory& tray = hero.Tray();
    if (tray.ContainsReservationFor(product) || !tray.IsFull()) return true;
    if (hero.WillConsumeAnyProductFromInventory()) return true;
    GameEventSystem::Events().inventoryFull.Invoke(product);
    return false;
}

std::string LootObject::ToString() const {
    return "Loot " + (product ? product->Name() : "");
}

void Restock::Describe(Schema<Restock>& schema) {
    schema.Field("itemButtons", &Restock::itemButtons)
        .Field("parentButton", &Restock::parentButton)
        .Field("quantity", &Restock::quantity)
        .Field("loop", &Restock::loop)
        .Field("canBeStopped", &Restock::canBeStopped);
}

void Restock::Execute() const {
    GameEventSystem::Events().restock.Invoke(*this);
}

std::string Restock::ToString() const {
    return fmt::format("Restock {} to {} item buttons {}", quantity, itemButtons.size(), loop ? "loop" : "");
}

// A button at 2 of 3 counts, one at 3 of 3 doesn't. Null, inactive and stockless buttons are
// passed over, and an empty list gives false.
bool Restock::AnyItemNeedsRestocking() const {
    return std::ranges::any_of(itemButtons, [](const Ref<ItemButton>& button) {
        return button && button->GetGameObject().IsActiveInHierarchy() && button->hasStock &&
               button->CurrentQuantity() < button->maxQuantity;
    });
}

// Null is never contained, even if the list has an empty entry.
bool Restock::ContainsItem(Ref<ItemButton> button) const {
    return button && std::ranges::count(itemButtons, button) > 0;
}
