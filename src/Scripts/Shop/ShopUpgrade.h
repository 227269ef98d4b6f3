#pragma once

#include <string>
#include <vector>

#include "Scripts/Shop/Upgradable.h"

/// What an upgrade changes in play.
// TODO(shop): InstantiateStationParameters, and the kinds of bonus.
class Bonus : public Asset {
public:
    static void Describe(Schema<Bonus>&) {}

    virtual void ApplyToUpgradable(IUpgradable& upgradable) const = 0;
};

/// One step by which the shop improves an object.
class ShopUpgrade : public Asset {
public:
    static void Describe(Schema<ShopUpgrade>& schema);

    // TODO(shop): price, title, description and popupPreview.
    AssetPtr<Sprite> inGameSprite;
    std::vector<std::string> childrenToActivate;  // by name, at any depth
    std::vector<std::string> childrenToDeactivate;
    AssetPtr<Sprite> newShopOutlineSprite;
    AssetPtr<Sprite> balloonSprite;  // for a station
    std::vector<AssetPtr<Bonus>> bonuses;
};
