#pragma once

#include "Scripts/Products/CookingItem.h"
#include "Scripts/Products/ItemButton.h"

/// Where the heroine prepares a raw item for a self-cooker. It has one item under way at a time. Without
/// a stock it counts that one, so it needs a quantity of 1.
class CookerButton : public ItemButtonWithResult {
public:
    static void Describe(Schema<CookerButton>& schema);

    const ServiceResult* result() const override { return &cookingItem; }
    bool IsAvailable() const override { return CurrentQuantity() > 0; }
    bool CanHeroWorkOnButton(Hero& /*hero*/) override { return IsAvailable() && !preparingItem; }
    void OnClicked() override;
    void ConsumeItem() override;
    void SanityCheck() override;

    /// Its item has been picked up, has decayed or is lost: it offers the next.
    void OnItemGone();

    CookingItem cookingItem;

private:
    void OnEnable() override;
    void OnWorkStarting(Ref<GameButton> button);
    void OnWorkFinished(Ref<GameButton> button) override;
    void OnLootOrDecay(const LootObject& loot);
    void ShowButton(bool show);

    bool preparingItem = false;
};
