/*
 * Keeps the tray in step with game events: loot fills a slot, consumption empties one, and a
 * mistake or a full tray releases reservations. Emptying a slot raises a removal event that comes
 * back to OnProductRemoved, which moves the slot to the end of the line. The order can therefore
 * change in the middle of a method, so those that empty several slots work on a copy of the list.
 */
#include "Scripts/Products/Inventory.h"

#include <algorithm>
#include <ranges>

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Products/ItemButton.h"

using Kvo::GameEventSystem;

namespace {
namespace TrayCheats {

void CancelAllReservations() {
    const Ref<Hero> hero = Hero::Instance();
    if (hero && hero->GetInventory()) hero->Tray().CancelAllReservations();
}

}  // namespace TrayCheats
}  // namespace

KVO_CHEAT(TrayCheats, CancelAllReservations, .category = Kvo::CheatCategory::InGame);

// All slots are created whatever the size, as reservations may use those beyond it. A size of 25
// becomes 20, and -3 becomes 0.
Inventory::Inventory(int size) : inventorySlots(capacity), size(std::clamp(size, 0, capacity)) {
    std::ranges::generate(inventorySlots, [] { return std::make_shared<Slot>(); });
}

std::shared_ptr<Inventory> Inventory::Create(int size) {
    // The constructor is private, so make_shared could not call it. The new tray does not follow
    // events until RegisterEvents is called.
    const std::shared_ptr<Inventory> inventory(new Inventory(size));
    GameEventSystem::Events().inventoryCreated.Invoke(inventory);
    return inventory;
}

void Inventory::RegisterEvents() {
    auto events = GameEventSystem::Context(this);
    events->loot.AddListener(this, &Inventory::OnLoot);
    events->productRemovedFromInventory.AddListener(this, &Inventory::OnProductRemoved);
    events->productRemovedFromInventoryWithAnimation.AddListener(this, &Inventory::OnProductRemoved);
    events->inventoryProductConsumed.AddListener(this, &Inventory::OnProductConsumed);
    events->inventoryFull.AddListener(this, &Inventory::ClearNextReservationsOfProduct);
    events->heroMistake.AddListener(this, &Inventory::OnHeroMistake);
}

void Inventory::UnregisterEvents() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

bool Inventory::IsFull() const {
    // A tray of size 0 counts as full, since no usable slot is empty.
    return std::ranges::none_of(UsableSlots(), &Slot::IsEmpty);
}

int Inventory::CountFullSlots() const {
    return static_cast<int>(std::ranges::count_if(UsableSlots(), &Slot::IsFull));
}

bool Inventory::ContainsReservationFor(const AssetPtr<Product>& product) const {
    return std::ranges::any_of(UsableSlots(),
                               [&](const SlotPtr& slot) { return slot->IsReservedFor(product); });
}

bool Inventory::HasRoomFor(const AssetPtr<Product>& product) const {
    return !IsFull() || ContainsReservationFor(product);
}

bool Inventory::Contains(const AssetPtr<Product>& product) const {
    // Without the test for null, an empty slot would match, because its product is null too.
    return product && std::ranges::count(inventorySlots, product, &Slot::product) > 0;
}

bool Inventory::ContainsProduct(const AssetPtr<Product>& product) const {
    return std::ranges::any_of(inventorySlots, [&](const SlotPtr& slot) { return slot->Holds(product); });
}

int Inventory::NumberOfReservations() const {
    return static_cast<int>(std::ranges::count_if(inventorySlots, &Slot::IsReserved));
}

bool Inventory::PromiseProduct(const AssetPtr<Product>& product) {
    // Skips slots already promised, so two services of the same product get two different slots.
    // With two such slots full, a third call returns false.
    const auto found = std::ranges::find_if(
        inventorySlots, [&](const SlotPtr& slot) { return slot->Holds(product) && !slot->IsPromised(); });
    if (found == inventorySlots.end()) return false;
    (*found)->Promise();
    return true;
}

Inventory::SlotPtr Inventory::ReserveSlot(const std::shared_ptr<SlotReservation>& reservation) {
    // Looks through all slots, not just the usable ones. With a size of 3 and those three taken,
    // the reservation goes to index 3 and moves up as slots before it are emptied.
    const auto found = std::ranges::find_if(inventorySlots, &Slot::IsEmpty);
    if (found == inventorySlots.end()) return nullptr;
    // Copied because Reserve raises an event, after which the iterator may point at another slot.
    const SlotPtr slot = *found;
    return slot->Reserve(reservation) ? slot : nullptr;
}

void Inventory::ClearNextReservationsOfProduct(const AssetPtr<Product>& product) {
    const auto isReserved = [&](const SlotPtr& slot) { return slot->IsReservedFor(product); };
    // With slots reserved for A, A, B, A, a call for A releases the first two and leaves the last.
    const auto first = std::ranges::find_if(inventorySlots, isReserved);
    const std::vector<SlotPtr> run(first, std::find_if_not(first, inventorySlots.end(), isReserved));
    // Each emptying is announced, and whoever hears it may change the tray.
    for (const SlotPtr& slot : run) {
        // Checked again, as a listener may have filled or released this slot since the run was
        // gathered.
        if (isReserved(slot)) slot->Empty(false);
    }
}

void Inventory::CancelAllReservations() {
    // The copy keeps the loop on course while each emptying reorders the real line.
    const std::vector<SlotPtr> slots = inventorySlots;
    for (const SlotPtr& slot : std::views::reverse(slots)) {
        if (slot->IsReserved()) slot->Empty(false);
    }
}

// Loot can't fill such a slot, because IsReservedFor never matches null. The replacement keeps the
// place in the line, and no event is raised.
void Inventory::CleanInventory() {
    for (SlotPtr& slot : inventorySlots) {
        if (slot->IsReserved() && !slot->product()) slot = std::make_shared<Slot>();
    }
}

void Inventory::OnLoot(const LootObject& loot) {
    if (!loot.product) return Log::Error("Trying to add null LootObject to Inventory.");
    // The first usable slot that is empty or reserved for this product takes it; slots reserved
    // for something else refuse and are passed over.
    for (int i = 0; i < size; ++i) {
        const SlotPtr slot = inventorySlots[i];
        if (slot->Fill(loot.product)) return GameEventSystem::Events().lootToInventory.Invoke({loot, slot});
    }
    // No usable slot was empty or reserved for the product, so any reservation it still has lies
    // beyond the size. Once events are registered, this one releases the first run of those.
    GameEventSystem::Events().inventoryFull.Invoke(loot.product);
}

void Inventory::OnProductRemoved(const SlotPtr& slot) {
    const auto found = std::ranges::find(inventorySlots, slot);
    // The slots behind it each move up by one and keep their order: emptying the second of 0, 1,
    // 2, 3 gives 0, 2, 3, 1. A slot that is not in this tray is ignored.
    if (found != inventorySlots.end()) std::rotate(found, found + 1, inventorySlots.end());
}

void Inventory::OnProductConsumed(const AssetPtr<Product>& product) {
    if (!product) return;
    // The slot set aside for this service, else the first that holds the product.
    auto found = std::ranges::find_if(
        inventorySlots, [&](const SlotPtr& slot) { return slot->Holds(product) && slot->IsPromised(); });
    if (found == inventorySlots.end())
        found =
            std::ranges::find_if(inventorySlots, [&](const SlotPtr& slot) { return slot->Holds(product); });
    if (found != inventorySlots.end()) return (*found)->Empty(false);
    Log::Error("Trying to delete a product that is not present in the Inventory ({}).", product->Name());
}

void Inventory::OnHeroMistake(Ref<GameButton> button) {
    const Ref<ItemButtonWithResult> source = button.As<ItemButtonWithResult>();
    // A cooker's CookingItem passes this cast too, as it is a LootObject, so a mistake there
    // releases the reservation for its raw product.
    if (const auto* loot = dynamic_cast<const LootObject*>(source ? source->result() : nullptr))
        ClearNextReservationsOfProduct(loot->product);
}
