#pragma once

#include <string>
#include <vector>

#include "Scripts/Products/Product.h"

class ItemButton;

/// What a piece of work produces.
struct ServiceResult : Described {
    static void Describe(Schema<ServiceResult>&) {}

    virtual void Execute() const = 0;
    virtual int GetMaxMoodGain() const = 0;
    virtual bool CanExecute() const { return true; }
    virtual std::string ToString() const = 0;
};

/// Puts a product on the tray.
struct LootObject : ServiceResult {
    enum class eLootOrigin { compound, productButton };

    static void Describe(Schema<LootObject>& schema);

    LootObject() = default;
    explicit LootObject(AssetPtr<Product> product) : product(std::move(product)) {}

    void Execute() const override;
    int GetMaxMoodGain() const override;

    /// Whether the tray has room for it, or will have. If not, it raises inventoryFull.
    bool CanExecute() const override;
    std::string ToString() const override;

    AssetPtr<Product> product;
    Ref<ItemButton> parentButton;  // which made it, and where it flies from
    eLootOrigin origin = eLootOrigin::compound;
};

/// Data gives just the product.
template <std::derived_from<LootObject> Loot>
    requires HasSchema<Loot>
void Read(const DataNode& node, Loot& loot, const ReadContext& context) {
    Read(node, loot.product, context);
}

/// Refills item buttons.
struct Restock : ServiceResult {
    static void Describe(Schema<Restock>& schema);

    void Execute() const override;
    int GetMaxMoodGain() const override { return 0; }
    std::string ToString() const override;

    bool AnyItemNeedsRestocking() const;
    bool ContainsItem(Ref<ItemButton> button) const;

    std::vector<Ref<ItemButton>> itemButtons;
    Ref<ItemButton> parentButton;
    int quantity = 0;          // for each button
    bool loop = false;         // the heroine goes on until all are full
    bool canBeStopped = true;  // or until she has something else to do
};
