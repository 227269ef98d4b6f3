#pragma once

#include <vector>

#include "Scripts/Objectives/DataObjectiveTracker.h"

class ItemButton;
class Product;

/// Fails once the player has thrown away more than `dontDestroyMoreThan` products from the tray.
class DestroyItemTracker : public DataObjectiveTracker {
public:
    static void Describe(Schema<DestroyItemTracker>& schema);
    void InitInternal() override;

    int dontDestroyMoreThan = 0;

private:
    int destroyCount = 0;
};

/// Fails when a listed product (any, with an empty list) reaches the tray twice in a row. Another
/// product in between breaks the pair.
class DontTakeTheSameItemTracker : public DataObjectiveTracker {
public:
    static void Describe(Schema<DontTakeTheSameItemTracker>& schema);
    void InitInternal() override;

    std::vector<AssetPtr<Product>> itemList;

    /// The product that reached the tray last, since the objective started.
    const AssetPtr<Product>& LastItemTaken() const { return lastItemTaken; }

private:
    AssetPtr<Product> lastItemTaken;
};

/// Fails when the tray holds more than `max` products.
class ItemsLimitTracker : public DataObjectiveTracker {
public:
    static void Describe(Schema<ItemsLimitTracker>& schema);
    void InitInternal() override;

    int max = 1;
};

/// Fails when a stocked button of a listed product (any, with an empty list) runs out; succeeds when the
/// level finishes.
class KeepStockedTracker : public DataObjectiveTracker {
public:
    static void Describe(Schema<KeepStockedTracker>& schema);
    void InitInternal() override;

    std::vector<AssetPtr<Product>> sources;

private:
    void OnConsumeItem(Ref<ItemButton> button);
};
