#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/PointerManager/Pointable.h"
#include "Framework/Saves/ProfileVariable.h"
#include "Framework/Sound/SFX.h"
#include "Scripts/Characters/StateMachine/BaseParam.h"
#include "Scripts/Projection/AnchorReference.h"
#include "Scripts/Projection/CharacterDestination.h"
#include "Scripts/Shop/Upgradable.h"

class Hero;
namespace Engine {
class SpriteRenderer;
}

/// The base of all that can be tapped on the floor. It tells the heroine where to stand, what work a tap
/// means and whether she may do it now. Whatever concerns its look does nothing without a material control.
class GameButton : public Kvo::KvoMono, public IUpgradable, public ICharacterDestination {
public:
    static void Describe(Schema<GameButton>& schema);

    const std::string& Name() const override { return KvoMono::Name(); }
    AnchorPointPtr GetNearestCharacterPoint(CharacterBehaviour& character) override;

    /// The actions that a tap queues behind the walk here.
    virtual std::vector<StateParam> CreateStateParams();

    /// Asked as she is about to begin. A button that refuses shows why by itself.
    virtual bool CanHeroWorkOnButton(Hero& /*hero*/) { return true; }

    // Data binds these to the events of the pointable.
    virtual void OnPointerEnter() { FadeIn(materialControler); }
    virtual void OnPointerExit() { FadeOut(materialControler); }
    virtual void OnClicked();
    virtual void OnPointerPressed() {}
    virtual void OnPointerReleased() {}

    virtual void OnClickedSFX();
    virtual void EnableHitbox(bool enable);
    void SetPointable(Ref<Kvo::Pointable> value) { pointable = value; }

    virtual void ErrorBlink();
    virtual void Highlight();
    virtual void StopHighlight();
    static void FadeIn(Ref<SimpleInstancedMaterialControl> controller);
    static void FadeOut(Ref<SimpleInstancedMaterialControl> controller);
    virtual AssetPtr<Sprite> GetSprite() const;
    Ref<SpriteRenderer> GetSpriteRenderer() const;
    void CheckForMaterialsToControl();
    void MaterialControllerSetDefaultTintAndApply(Color color);
    void MaterialControlerShowObject();
    void MaterialControlerSetObjectVisibility(bool visible);

    const std::vector<AssetPtr<ShopUpgrade>>& AvailableUpgrades() const override { return availableUpgrades; }
    void SetAvailableUpgrades(std::vector<AssetPtr<ShopUpgrade>> upgrades) override;
    int CurrentUpgradeLevel() const override { return currentUpgradeLevel; }
    void SetCurrentUpgradeLevel(int level) override { currentUpgradeLevel = level; }
    bool FullyUpgraded() const override { return currentUpgradeLevel >= std::ssize(availableUpgrades); }
    bool IsUpgraded() const { return currentUpgradeLevel > 0; }
    void ApplyUpgradeLevel(int level) override;
    void DisplayUpgradable(bool display) override;
    bool IsAvailableForGameplay() const override { return currentUpgradeLevel >= 0; }
    /// Shown on this floor, and not held back for the shop.
    bool IsInPlay() const { return GetGameObject().IsActiveInHierarchy() && IsAvailableForGameplay(); }
    AssetPtr<Sprite> ShopOutlineSprite() const override { return shopOutlineSprite; }
    void SetShopOutlineSprite(AssetPtr<Sprite> sprite) override { shopOutlineSprite = std::move(sprite); }
    Vector2 ShopOutlinePosition() const override { return shopOutlinePosition.WorldPosition(); }
    void SetShopOutlinePosition(Vector2 offset) override { shopOutlinePosition.SetScreenOffset(offset); }
    Vector2 ShopPriceTagPosition() const override { return shopPriceTagPosition.WorldPosition(); }
    void SetShopPriceTagPosition(Vector2 offset) override { shopPriceTagPosition.SetScreenOffset(offset); }
    GameObject& GetSceneObject() const override { return GetGameObject(); }
    Ref<SimpleInstancedMaterialControl> GetMaterialControler() const override { return materialControler; }
    const std::string& GetIdentifier() const override { return Name(); }

    /// For the debug tools: whether this profile has seen the new-item tip. Empty if there is no tip.
    std::string GetTipStatus();
    void ResetTipStatus();
    void UnlockTipStatus();

    Ref<SimpleInstancedMaterialControl> materialControler;
    Ref<Kvo::Pointable> pointable;
    AudioMixerGroup audioMixerGroup;
    AssetPtr<Kvo::SFX> onClickedSFX;
    AnchorReference hintPoint{1};  // where the hint arrow points
    AnchorReference heroPoints;

protected:
    /// Overrides call these too.
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Kvo::PlayerData::ProfileVariable<bool>& TipShown();
    void RequestNewItemTip();

    Ref<GameObject> newItemTip;  // TODO(tips): a Ref<Tip>.
    AnchorReference newItemPosition{1};
    Kvo::TextKey newItemText = "GUI_Global_New";
    std::optional<Kvo::PlayerData::ProfileVariable<bool>> tipShown;
    bool tipEventAdded = false;

    int currentUpgradeLevel = 0;
    std::vector<AssetPtr<ShopUpgrade>> availableUpgrades;
    AssetPtr<Sprite> shopOutlineSprite;
    AnchorReference shopOutlinePosition{1};
    AnchorReference shopPriceTagPosition{1};
};

/// The base of the buttons that make products.
class ServiceButton : public GameButton {};
