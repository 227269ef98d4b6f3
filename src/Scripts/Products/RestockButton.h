#pragma once

#include "Scripts/Products/ItemButton.h"

/// A crate from which the heroine refills other item buttons. It never runs out itself.
class RestockButton : public ItemButtonWithResult {
public:
    static constexpr int defaultTransitionDuration = 500;

    static void Describe(Schema<RestockButton>& schema);

    const ServiceResult* result() const override { return &restock; }
    void OnClicked() override;
    std::vector<StateParam> CreateStateParams() override;
    bool CanHeroWorkOnButton(Hero& /*hero*/) override { return restock.AnyItemNeedsRestocking(); }
    void SanityCheck() override;

    /// Restocks without the heroine.
    void DeliveryRestock() const { restock.Execute(); }

    Color movingSpriteColor;
    int movingSpriteTransitionDuration = defaultTransitionDuration;  // ms
    Restock restock;

private:
    void OnEnable() override;
};
