#pragma once

#include <string>
#include <vector>

#include "Engine/Rendering/Sprite.h"
#include "Framework/Prelude.h"

class ShopUpgrade;
class SimpleInstancedMaterialControl;

/// An object of the floor that the shop can sell or improve.
class IUpgradable {
public:
    virtual ~IUpgradable() = default;

    virtual const std::vector<AssetPtr<ShopUpgrade>>& AvailableUpgrades() const = 0;
    virtual void SetAvailableUpgrades(std::vector<AssetPtr<ShopUpgrade>> upgrades) = 0;

    /// Below 0 it is not in play, at 0 it is as it came, and above that it has had so many upgrades.
    virtual int CurrentUpgradeLevel() const = 0;
    virtual void SetCurrentUpgradeLevel(int level) = 0;
    virtual bool FullyUpgraded() const = 0;

    /// Takes on the look and the bonuses of that entry. Setting the level is up to the caller.
    virtual void ApplyUpgradeLevel(int level) = 0;
    virtual void DisplayUpgradable(bool display) = 0;
    virtual bool IsAvailableForGameplay() const = 0;

    virtual AssetPtr<Sprite> ShopOutlineSprite() const = 0;
    virtual void SetShopOutlineSprite(AssetPtr<Sprite> sprite) = 0;

    /// These are read as places in the world, but set as offsets from the object.
    virtual Vector2 ShopOutlinePosition() const = 0;
    virtual void SetShopOutlinePosition(Vector2 offset) = 0;
    virtual Vector2 ShopPriceTagPosition() const = 0;
    virtual void SetShopPriceTagPosition(Vector2 offset) = 0;

    virtual GameObject& GetSceneObject() const = 0;
    virtual Ref<SimpleInstancedMaterialControl> GetMaterialControler() const = 0;

    /// What purchases are saved under.
    virtual const std::string& GetIdentifier() const = 0;
};
