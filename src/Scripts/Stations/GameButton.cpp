/*
 * Gives every tappable object its shared behaviour: pointer and click handling, look, shop
 * upgrades and the new-item tip. Calls about the look go through materialControler and sounds
 * through the SFX player, while a click is announced as a global event that carries the button.
 * The upgrade level links several parts: a negative one hides the sprite in OnEnable and makes
 * IsAvailableForGameplay false, and ApplyUpgradeLevel uses a level as an index into
 * availableUpgrades. The tip's listener lives from OnEnable to OnDisable, so overrides of either
 * must call the base.
 */
#include "Scripts/Stations/GameButton.h"

#include <ranges>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/Scene.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/TransformExtensions.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/CharacterBehaviour.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Shop/ShopUpgrade.h"
#include "Scripts/VFX/SimpleInstancedMaterialControl.h"

using Kvo::GameEventSystem;

namespace {

// A name that isn't found below root is skipped, so an upgrade can list children that this button
// doesn't have.
void SetDescendantsActive(Transform& root, const std::vector<std::string>& names, bool active) {
    for (const std::string& name : names) {
        if (const Ref<Transform> found = Kvo::FindRecursive(root, name))
            found->GetGameObject().SetActive(active);
    }
}

}  // namespace

ENGINE_REGISTER(GameButton);

// Data refers to fields and methods by these strings, so their spelling, "materialControler"
// included, must stay in step with the data.
void GameButton::Describe(Schema<GameButton>& schema) {
    schema.Field("materialControler", &GameButton::materialControler)
        .Field("pointable", &GameButton::pointable)
        .Field("audioMixerGroup", &GameButton::audioMixerGroup)
        .Field("onClickedSFX", &GameButton::onClickedSFX)
        .Field("newItemTip", &GameButton::newItemTip)
        .Field("newItemPosition", &GameButton::newItemPosition)
        .Field("newItemText", &GameButton::newItemText)
        .Field("currentUpgradeLevel", &GameButton::currentUpgradeLevel)
        .Field("availableUpgrades", &GameButton::availableUpgrades)
        .Field("shopOutlineSprite", &GameButton::shopOutlineSprite)
        .Field("shopOutlinePosition", &GameButton::shopOutlinePosition)
        .Field("shopPriceTagPosition", &GameButton::shopPriceTagPosition)
        .Field("hintPoint", &GameButton::hintPoint)
        .Field("heroPoints", &GameButton::heroPoints)
        .Method("OnPointerEnter", &GameButton::OnPointerEnter)
        .Method("OnPointerExit", &GameButton::OnPointerExit)
        .Method("OnClicked", &GameButton::OnClicked)
        .Method("OnPointerPressed", &GameButton::OnPointerPressed)
        .Method("OnPointerReleased", &GameButton::OnPointerReleased)
        .Method("EnableHitbox", &GameButton::EnableHitbox);
}

AnchorPointPtr GameButton::GetNearestCharacterPoint(CharacterBehaviour& character) {
    return heroPoints.NearestNavmeshPoint(character);
}

// The base has no work to offer: it logs an error and returns an empty list, so a tap queues
// nothing. Buttons that the heroine works at must override this.
std::vector<StateParam> GameButton::CreateStateParams() {
    Engine::Log::Error("State Param wasn't implemented for this type of button");
    return {};
}

// The sound comes first, through a virtual call, so a subclass can change it alone. An override of
// OnClicked that skips the base also drops the gameButtonClicked event.
void GameButton::OnClicked() {
    OnClickedSFX();
    GameEventSystem::Events().gameButtonClicked.Invoke(this);
}

void GameButton::OnClickedSFX() {
    Kvo::SFXSingletonPlayer::StaticPlay(onClickedSFX, audioMixerGroup);
}

// Switches only the pointable; the sprite and the game object stay as they are.
void GameButton::EnableHitbox(bool enable) {
    if (pointable) pointable->SetEnabled(enable);
}

void GameButton::ErrorBlink() {
    if (materialControler) materialControler->ErrorBlink();
}

void GameButton::Highlight() {
    if (materialControler) materialControler->HighlightBlink();
}

void GameButton::StopHighlight() {
    if (materialControler) materialControler->StopHighlightBlink();
}

// Static, with the controller passed in, so it can also fade something other than this button's
// own materialControler. Null is accepted.
void GameButton::FadeIn(Ref<SimpleInstancedMaterialControl> controller) {
    if (controller) controller->FadeInEmission();
}

void GameButton::FadeOut(Ref<SimpleInstancedMaterialControl> controller) {
    if (controller) controller->FadeOutEmission();
}

AssetPtr<Sprite> GameButton::GetSprite() const {
    return materialControler ? materialControler->GetSprite() : nullptr;
}

Ref<SpriteRenderer> GameButton::GetSpriteRenderer() const {
    return materialControler ? materialControler->GetSpriteRenderer() : nullptr;
}

void GameButton::CheckForMaterialsToControl() {
    if (materialControler) materialControler->CheckForMaterialsToControl();
}

void GameButton::MaterialControllerSetDefaultTintAndApply(Color color) {
    if (materialControler) materialControler->SetDefaultTintAndApply(color);
}

void GameButton::MaterialControlerShowObject() {
    if (materialControler) materialControler->ShowObject();
}

void GameButton::MaterialControlerSetObjectVisibility(bool visible) {
    if (materialControler) materialControler->SetObjectVisibility(visible);
}

void GameButton::SetAvailableUpgrades(std::vector<AssetPtr<ShopUpgrade>> upgrades) {
    availableUpgrades = std::move(upgrades);
}

// The level is an index from zero: with three upgrades, 0 to 2 are valid and 3 makes at() throw. A
// negative level changes nothing. The level isn't stored here; SetCurrentUpgradeLevel does that.
void GameButton::ApplyUpgradeLevel(int level) {
    if (level < 0) return;
    const AssetPtr<ShopUpgrade> upgrade = availableUpgrades.at(level);
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) renderer->sprite = upgrade->inGameSprite;
    shopOutlineSprite = upgrade->newShopOutlineSprite;
    SetDescendantsActive(GetTransform(), upgrade->childrenToActivate, true);
    // Deactivation runs second, so a child named in both lists ends up inactive.
    SetDescendantsActive(GetTransform(), upgrade->childrenToDeactivate, false);
    // Bonuses are applied from last to first: a list of A, B, C runs C, B, A, and A has the final
    // word where they touch the same value.
    for (const AssetPtr<Bonus>& bonus : std::views::reverse(upgrade->bonuses))
        bonus->ApplyToUpgradable(*this);
}

// Toggles the renderer alone, so a hidden button may still be active in the hierarchy. That is why
// IsInPlay checks the upgrade level as well.
void GameButton::DisplayUpgradable(bool display) {
    if (const Ref<SpriteRenderer> renderer = GetSpriteRenderer()) renderer->SetEnabled(display);
}

std::string GameButton::GetTipStatus() {
    return newItemTip ? TipShown().ToString() : "";
}

void GameButton::ResetTipStatus() {
    if (newItemTip) TipShown().SetValue(false);
}

void GameButton::UnlockTipStatus() {
    if (newItemTip) TipShown().SetValue(true);
}

void GameButton::Start() {
    const Ref<Canvas> canvas = GetGameObject().GetComponentInParent<Canvas>();
    // Only a world-space canvas that has no camera gets the main one; a camera that was set
    // beforehand is kept.
    if (canvas && canvas->GetRenderMode() == Canvas::RenderMode::World && !canvas->WorldCamera())
        canvas->SetWorldCamera(PlaneProj::GetMainCamera());
    KvoMono::Start();
}

void GameButton::OnEnable() {
    DisplayUpgradable(IsAvailableForGameplay());
    // Remembers whether the listener was added. The saved tip value can change before OnDisable,
    // for example through UnlockTipStatus, so it couldn't tell whether there is a listener to
    // remove.
    tipEventAdded = newItemTip && !TipShown().Value();
    if (tipEventAdded)
        GameEventSystem::Events().startOfShift.AddListener(this, &GameButton::RequestNewItemTip, this);
}

void GameButton::OnDisable() {
    if (std::exchange(tipEventAdded, false))
        GameEventSystem::Events().startOfShift.RemoveListener(this, &GameButton::RequestNewItemTip);
}

// Built on first use and then kept. The key joins scene and button name, so a button "Scale" in
// scene "Gate" gets "Gate.Scale"; buttons with the same name in one scene share one saved value,
// and renaming either part starts again from false.
Kvo::PlayerData::ProfileVariable<bool>& GameButton::TipShown() {
    if (!tipShown) tipShown.emplace(GetGameObject().GetScene().Name() + "." + Name(), false);
    return *tipShown;
}

void GameButton::RequestNewItemTip() {
    // TODO(tips): if there is a TipsTracker, RequestOpen an action that calls UnlockTipStatus, pops
    // newItemTip and inits it with newItemText, at the point of newItemPosition or else at this object.
}
