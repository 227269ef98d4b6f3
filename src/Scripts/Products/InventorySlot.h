#pragma once

#include <memory>

#include "Scripts/Products/Product.h"

struct InventorySlot;

/// Holds a place on the tray for a product that is on its way.
class SlotReservation {
public:
    virtual ~SlotReservation() = default;

    const AssetPtr<Product>& product() const { return _product; }
    void SetProduct(AssetPtr<Product> value);
    virtual AssetPtr<Sprite> GetPreviewSprite() const { return _product ? _product->sprite : nullptr; }

    /// The slot that holds it: none before it is placed, and once that slot is filled or emptied.
    std::shared_ptr<InventorySlot> inventorySlot() const;

    /// Empties its slot, if it still has one.
    void Release() const;

protected:
    explicit SlotReservation(AssetPtr<Product> product) : _product(std::move(product)) {}

    void PreviewChanged() const;

private:
    friend struct InventorySlot;

    std::weak_ptr<InventorySlot> placedIn;
    AssetPtr<Product> _product;
};

/// For a product that the heroine has only to fetch.
class ProductReservation : public SlotReservation {
public:
    explicit ProductReservation(AssetPtr<Product> product) : SlotReservation(std::move(product)) {}
};

/// One place on the tray. It announces each change, except for Clear.
struct InventorySlot : std::enable_shared_from_this<InventorySlot> {
    enum class SlotState { Empty, Reserved, Full };

    /// What it holds, or is reserved for.
    AssetPtr<Product> product() const { return reservation ? reservation->product() : _product; }
    AssetPtr<Sprite> GetPreviewSprite() const;

    bool IsEmpty() const { return state == SlotState::Empty; }
    bool IsReserved() const { return state == SlotState::Reserved; }
    bool IsFull() const { return state == SlotState::Full; }
    bool IsReservedFor(const AssetPtr<Product>& wanted) const;
    bool Holds(const AssetPtr<Product>& wanted) const { return IsFull() && _product == wanted; }

    /// A full slot whose product a customer is being served with: it can no longer be thrown away, and it
    /// is the one that goes when the service consumes that product. Emptying the slot ends the promise.
    bool IsPromised() const { return promised; }
    void Promise() { promised = IsFull(); }

    /// Refused if it is full, or reserved for something else.
    bool Fill(AssetPtr<Product> newProduct);

    /// Refused unless it is empty.
    bool Reserve(std::shared_ptr<SlotReservation> newReservation);
    void Empty(bool animate);
    void Clear();

private:
    friend class SlotReservation;

    AssetPtr<Product> _product;
    SlotState state = SlotState::Empty;
    std::shared_ptr<SlotReservation> reservation;
    bool promised = false;
};
