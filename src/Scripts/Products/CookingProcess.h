/*
 * Pairs a raw item with what cooking it yields, loot or a restock, behind one interface. A caller
 * reads the outcome through GetResult and passes in the button and the origin without knowing
 * which kind it holds.
 */
#pragma once

#include "Scripts/Products/CookingItem.h"

/// What a self-cooker makes of one raw item.
struct CookingProcess {
    static void Describe(Schema<CookingProcess>& schema);

    virtual ~CookingProcess() = default;
    virtual const ServiceResult& GetResult() const = 0;
    virtual void SetParentButton(Ref<ItemButton> button) = 0;
    // CookingToRestock keeps this empty version, so giving it an origin has no effect;
    // CookingToLoot stores it in its loot.
    virtual void SetLootOrigin(LootObject::eLootOrigin /*origin*/) {}

    CookingItem cookingItem;
    AssetPtr<Sprite> overrideTransitionSprite;  // flies in place of the raw product's picture
};

struct CookingToLoot : CookingProcess {
    static void Describe(Schema<CookingToLoot>& schema);

    const ServiceResult& GetResult() const override { return loot; }
    void SetParentButton(Ref<ItemButton> button) override { loot.parentButton = button; }
    void SetLootOrigin(LootObject::eLootOrigin origin) override { loot.origin = origin; }

    LootObject loot;
};

struct CookingToRestock : CookingProcess {
    static void Describe(Schema<CookingToRestock>& schema);

    const ServiceResult& GetResult() const override { return restock; }
    void SetParentButton(Ref<ItemButton> button) override { restock.parentButton = button; }

    Restock restock;
};
