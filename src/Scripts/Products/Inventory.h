#pragma once

#include <memory>
#include <span>
#include <vector>

#include "Scripts/Products/InventorySlot.h"

class GameButton;
struct LootObject;

/// The heroine's tray: a line of slots, of which only the first `size` are usable. A slot that is emptied
/// goes to the back, so the line closes up. Reservations may queue beyond the usable slots.
class Inventory : public std::enable_shared_from_this<Inventory> {
public:
    using Slot = InventorySlot;
    using SlotPtr = std::shared_ptr<Slot>;

    /// Raises inventoryCreated.
    static std::shared_ptr<Inventory> Create(int size);

    /// Products come and go, and the line closes up, only in between these.
    void RegisterEvents();
    void UnregisterEvents();

    int GetSize() const { return size; }
    int GetCapacity() const { return capacity; }
    SlotPtr GetSlotAt(int index) const { return inventorySlots.at(index); }
    const std::vector<SlotPtr>& GetAllSlots() const { return inventorySlots; }

    // Of the usable slots. A reserved one counts as taken.
    bool IsFull() const;
    int CountFullSlots() const;
    bool ContainsReservationFor(const AssetPtr<Product>& product) const;
    bool HasRoomFor(const AssetPtr<Product>& product) const;
    bool IsLastSlot(const SlotPtr& slot) const { return size > 0 && inventorySlots[size - 1] == slot; }

    // Of all slots. Contains counts reservations too.
    bool Contains(const AssetPtr<Product>& product) const;
    bool ContainsProduct(const AssetPtr<Product>& product) const;
    int NumberOfReservations() const;

    /// Sets aside a full slot of the product for a service that will consume it; false when none is left.
    bool PromiseProduct(const AssetPtr<Product>& product);

    /// The first empty slot takes it, if there is one.
    SlotPtr ReserveSlot(const std::shared_ptr<SlotReservation>& reservation);

    /// Releases the product's first reservation, and those of it that follow directly.
    void ClearNextReservationsOfProduct(const AssetPtr<Product>& product);
    void CancelAllReservations();

    /// Silently replaces the slots that are reserved for nothing.
    void CleanInventory();

private:
    static constexpr int capacity = 20;

    explicit Inventory(int size);

    std::span<const SlotPtr> UsableSlots() const { return std::span(inventorySlots).first(size); }

    void OnLoot(const LootObject& loot);
    void OnProductRemoved(const SlotPtr& slot);
    void OnProductConsumed(const AssetPtr<Product>& product);
    void OnHeroMistake(Ref<GameButton> button);

    std::vector<SlotPtr> inventorySlots;
    int size;
};
