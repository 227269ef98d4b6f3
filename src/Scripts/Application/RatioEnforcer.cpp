/*
 * Limits cameras and canvases to the widest aspect in ApplicationParameters. The base class turns
 * level loads, location loads, popups and a cheat into calls to the virtual Enforce, and the
 * subclasses apply the answer to a camera's rect, a camera's enabled state or a canvas scaler.
 * Overrides call the base version first, so that lastEnforce holds the latest request for the
 * handlers that read it back. Whether the screen is too wide is worked out afresh on each call.
 */
#include "Scripts/Application/RatioEnforcer.h"

#include "Engine/Assets/Callbacks.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Framework/Saves/ProfileVariable.h"
#include "Scripts/Application/ApplicationParameters.h"
#include "Scripts/Levels/Location.h"

namespace {

// One instance, reached through Global, is shared by all the enforcers, so a single toggle reaches
// each one that has started.
struct Cheat {
    Kvo::PlayerData::ProfileVariable<bool> enforceRatio{"ENFORCE_RATIO", false};
    Callbacks<> cheated;
};

}  // namespace

ENGINE_REGISTER(CameraRectRatioEnforcer);
ENGINE_REGISTER(CameraEnableForRatioEnforcer);
ENGINE_REGISTER(CanvasScalerRatioEnforcer);

void RatioEnforcer::Describe(Schema<RatioEnforcer>& schema) {
    schema.Field("applyWhenEnable", &RatioEnforcer::applyWhenEnable);
}

float RatioEnforcer::TargetAspect() {
    return ApplicationParameters::Get().maxRatio;
}

bool RatioEnforcer::NoCorrectionNeeded() {
    // A screen of exactly the target aspect counts as fitting.
    return TargetAspect() >= Screen::Aspect();
}

KVO_CHEAT(RatioEnforcer, ToggleRatio, .category = Kvo::CheatCategory::Perf,
          .CustomMenuDisplay = RatioEnforcer::DisplayEnforceRatio);
void RatioEnforcer::ToggleRatio() {
    Cheat& cheat = Global<Cheat>();
    // The new value is stored before the callbacks run, because the listeners read it back instead
    // of receiving it.
    cheat.enforceRatio.SetValue(!cheat.enforceRatio.Value());
    cheat.cheated.Invoke();
}

std::string RatioEnforcer::DisplayEnforceRatio() {
    return "RATIO :" + (Global<Cheat>().enforceRatio.Value() ? Kvo::InRed("FORCED") : Kvo::InBlue("FREE"));
}

void RatioEnforcer::OnEnable() {
    if (applyWhenEnable) Enforce(true);
}

void RatioEnforcer::Start() {
    Global<Cheat>().cheated.AddListener(this, [this] { Enforce(Global<Cheat>().enforceRatio.Value()); });
    auto events = Kvo::GameEventSystem::Context(this);
    events->levelLoaded.AddListener(this, &RatioEnforcer::OnLevelLoaded);
    events->startingLocationLoad.AddListener(this, &RatioEnforcer::FollowLocation);
    events->onOpenPopup.AddListener(this, &RatioEnforcer::OnOpenPopup);
    events->onClosedPopup.AddListener(this, &RatioEnforcer::OnClosedPopup);
}

// The cheat's callbacks live in the global Cheat and not in the event system, so they need a
// removal of their own. The listener captures this, and would otherwise be called on a destroyed
// enforcer.
void RatioEnforcer::OnDestroy() {
    Global<Cheat>().cheated.RemoveListeners(this);
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void RatioEnforcer::OnLevelLoaded(const LevelComposition& level) {
    if (level.balancing) FollowLocation(level.balancing->location());
}

// The location's flag is passed on whether true or false, so entering a location can also lift the
// limit. With no location, the last request stands.
void RatioEnforcer::FollowLocation(const AssetPtr<Location>& location) {
    if (location) Enforce(location->enforceScreenRatio);
}

void RatioEnforcer::OnOpenPopup(Ref<Kvo::PopupBaseWindow> popup) {
    if (popup && popup->enforceScreenRatio) Enforce(true);
}

void RatioEnforcer::OnClosedPopup(Ref<Kvo::PopupBaseWindow> popup) {
    if (popup && popup->enforceScreenRatio) Enforce(!lastEnforce);
}

void CameraRectRatioEnforcer::Enforce(bool enforce) {
    RatioEnforcer::Enforce(enforce);
    // The old state is kept to tell a camera that was never boxed, whose rect is left alone, from
    // one whose window has just become narrow enough, whose rect must go back to full width.
    const bool wasPillarBoxed = std::exchange(pillarBoxed, enforce && !NoCorrectionNeeded());
    if (enforce && !pillarBoxed && !wasPillarBoxed) return;
    // With a target of 2 and a screen of 2.5, the width is 0.8 and the left edge 0.1, which leaves
    // a tenth of the screen free on each side. Unboxed, the width is 1 and the left edge 0.
    const float width = pillarBoxed ? TargetAspect() / Screen::Aspect() : 1;
    GetComponent<Camera>()->rect = {(1 - width) / 2, 0, width, 1};
}

void CameraRectRatioEnforcer::Start() {
    // This override hides the base Start, which must still run to register the cheat, level,
    // location and popup listeners. The base OnDestroy also drops the listener added below.
    RatioEnforcer::Start();
    auto events = Kvo::GameEventSystem::Context(this);
    events->ratioChanged.AddListener(this, &CameraRectRatioEnforcer::OnRatioChanged);
}

void CameraRectRatioEnforcer::OnRatioChanged() {
    if (lastEnforce) Enforce(true);
}

void CameraEnableForRatioEnforcer::Enforce(bool enforce) {
    RatioEnforcer::Enforce(enforce);
    const bool tooWide = !NoCorrectionNeeded();
    // A request to enforce on a screen that fits leaves the camera as it was; lifting the limit
    // there switches it off.
    if (tooWide || !enforce) GetComponent<Camera>()->SetEnabled(tooWide);
}

void CanvasScalerRatioEnforcer::Describe(Schema<CanvasScalerRatioEnforcer>& schema) {
    schema.Inherit<RatioEnforcer>()
        .Field("enforcedWidthOrHeight", &CanvasScalerRatioEnforcer::enforcedWidthOrHeight)
        .Field("freeWidthOrHeight", &CanvasScalerRatioEnforcer::freeWidthOrHeight);
}

void CanvasScalerRatioEnforcer::Enforce(bool enforce) {
    RatioEnforcer::Enforce(enforce);
    const bool tooWide = !NoCorrectionNeeded();
    // The same rule as for the camera that is switched: when enforcing on a screen that fits, the
    // current match stays.
    if (tooWide || !enforce)
        GetComponent<CanvasScaler>()->matchWidthOrHeight =
            tooWide ? enforcedWidthOrHeight : freeWidthOrHeight;
}
