#pragma once

#include "Scripts/Products/ItemButton.h"

/// Gives a finished product. A tap reserves its place on the tray, and the heroine's work fills that.
class ProductButton : public ItemButtonWithResult {
public:
    static void Describe(Schema<ProductButton>& schema);

    const ServiceResult* result() const override { return &loot; }
    void OnClicked() override;
    bool CanHeroWorkOnButton(Hero& hero) override;
    void SanityCheck() override;

    LootObject loot;

private:
    void OnWorkFinished(Ref<GameButton> button) override;
};
