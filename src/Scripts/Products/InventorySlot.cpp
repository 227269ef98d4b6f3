/*
 * Carries out the changes of a tray slot and its link with a reservation. The slot owns the
 * reservation, which points back only weakly, so the two don't keep each other alive. Fill,
 * Reserve and Empty finish changing the state before they raise their event, so listeners see the
 * slot as it now is.
 */
#include "Scripts/Products/InventorySlot.h"

#include "Framework/EventSystem/GameEventSystem.h"

using Kvo::GameEventSystem;

void SlotReservation::SetProduct(AssetPtr<Product> value) {
    _product = std::move(value);
    PreviewChanged();
}

std::shared_ptr<InventorySlot> SlotReservation::inventorySlot() const {
    const auto slot = placedIn.lock();
    // The weak pointer still leads to the slot after that has been filled, emptied or reserved
    // anew. Without the comparison, an old reservation could empty a slot that now belongs to
    // another.
    return slot && slot->reservation.get() == this ? slot : nullptr;
}

void SlotReservation::Release() const {
    if (const auto slot = inventorySlot()) slot->Empty(false);
}

void SlotReservation::PreviewChanged() const {
    if (const auto slot = inventorySlot()) GameEventSystem::Events().slotPreviewChanged.Invoke(slot);
}

AssetPtr<Sprite> InventorySlot::GetPreviewSprite() const {
    if (reservation) return reservation->GetPreviewSprite();
    return _product ? _product->sprite : nullptr;
}

bool InventorySlot::IsReservedFor(const AssetPtr<Product>& wanted) const {
    return wanted && IsReserved() && product() == wanted;
}

bool InventorySlot::Fill(AssetPtr<Product> newProduct) {
    if (!newProduct || !(IsEmpty() || IsReservedFor(newProduct))) return false;
    _product = std::move(newProduct);
    // Must go, since product() prefers the reservation to the product held.
    reservation = nullptr;
    state = SlotState::Full;
    GameEventSystem::Events().productAddedToInventory.Invoke(shared_from_this());
    return true;
}

bool InventorySlot::Reserve(std::shared_ptr<SlotReservation> newReservation) {
    if (!newReservation || !IsEmpty()) return false;
    reservation = std::move(newReservation);
    reservation->placedIn = weak_from_this();
    state = SlotState::Reserved;
    GameEventSystem::Events().slotReservedInInventory.Invoke(shared_from_this());
    return true;
}

void InventorySlot::Empty(bool animate) {
    // By the time listeners hear of the removal, the product is gone from the slot, so they can't
    // read it there.
    Clear();
    auto& events = GameEventSystem::Events();
    auto& removed =
        animate ? events.productRemovedFromInventoryWithAnimation : events.productRemovedFromInventory;
    removed.Invoke(shared_from_this());
}

void InventorySlot::Clear() {
    _product = nullptr;
    reservation = nullptr;
    state = SlotState::Empty;
    promised = false;
}
