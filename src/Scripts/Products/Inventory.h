#pragma once

#include "Scripts/Stations/Product.h"

// TODO(floor): the tray itself.
class Inventory {
public:
    struct Slot {
        AssetPtr<Product> product() const { return nullptr; }
    };

    static std::shared_ptr<Inventory> Create(int /*size*/) { return std::make_shared<Inventory>(); }
    void RegisterEvents() {}
    void UnregisterEvents() {}
    int GetSize() const { return 0; }
    std::shared_ptr<Slot> GetSlotAt(int /*index*/) const { return nullptr; }
    bool IsFull() const { return true; }
    bool ContainsReservationFor(const AssetPtr<Product>&) const { return false; }
    bool ContainsProduct(const AssetPtr<Product>&) const { return false; }
};
