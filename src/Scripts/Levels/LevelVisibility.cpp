/*
 * Switches objects on or off to suit the level that is being played. ShouldHide makes the
 * decision, and the other methods build on it: Awake and Start guard a single object as it comes
 * up, while ApplyAllVisibilitiesFor goes over all of them and collects those that were active by
 * mistake. The quit dialog is kept in global state, apart from any object.
 */
#include "Scripts/Levels/LevelVisibility.h"

#include <algorithm>

#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/PopupManager/BasePopupDialog.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/Shift/LevelScheduler.h"

namespace {

struct State {
    Ref<Kvo::BasePopupDialog> dialog;
};

}  // namespace

ENGINE_REGISTER(LevelVisibility);

void LevelVisibility::Describe(Schema<LevelVisibility>& schema) {
    schema.Field("hiddenInThose", &LevelVisibility::hiddenInThose);
}

void LevelVisibility::ApplyAllVisibilitiesFor(const AssetPtr<LevelBalancing>& level) {
    std::string names;
    Kvo::ForEach<LevelVisibility>::Do([&](LevelVisibility& visibility) {
        if (visibility.ApplyVisibilityFor(level)) names += " " + visibility.Name();
    });
    if (names.empty()) return;
    Log::Error("{}{}", Kvo::InRed(Kvo::InBold("Those objects should not be active at startup :\n")), names);
}

void LevelVisibility::HideAll() {
    Kvo::ForEach<LevelVisibility>::Do(&LevelVisibility::SetInvisible);
}

void LevelVisibility::ShowAll() {
    // No level means nothing to hide from, so this activates them all.
    ApplyAllVisibilitiesFor(nullptr);
}

Ref<Kvo::BasePopupDialog>& LevelVisibility::dialog() {
    return Global<State>().dialog;
}

void LevelVisibility::OnQuitDialogAnswer(int choice) {
    dialog()->Close([choice] {
        // Choice 0 leaves the level; any other only closes the dialog.
        if (choice != 0) return;
        LevelScheduler::StopCurrentLevel();
        LevelsManifest::LoadWorldMap();
    });
}

bool LevelVisibility::ShouldHide(const AssetPtr<LevelBalancing>& level) const {
    if (!level) return false;
    const auto isNeighbour = [&](const auto& other) {
        return other && other->location() == level->location();
    };
    // Say a location has levels 1, 2 and 3, and the list holds only 2. Level 2 is hidden by the
    // list itself; 1 and 3 show, because 2 is their neighbour; a level elsewhere has no neighbour
    // in the list and is hidden. With an empty list none_of is true, so the object hides in any
    // level.
    return isHiddenFor(level) || std::ranges::none_of(hiddenInThose, isNeighbour);
}

bool LevelVisibility::isHiddenFor(const AssetPtr<LevelBalancing>& level) const {
    return std::ranges::count(hiddenInThose, level) > 0;
}

bool LevelVisibility::ApplyVisibilityFor(const AssetPtr<LevelBalancing>& level) {
    const bool hidden = ShouldHide(level);
    // Has to be read before SetActive below overwrites the state. It can be true only with a
    // level, since ShouldHide is false for null, so the warning may use the level's name.
    const bool wronglyActive = hidden && GetGameObject().IsActiveSelf();
    if (wronglyActive) Log::Warning("{} is active when starting level {}", Name(), level->Name());
    GetGameObject().SetActive(!hidden);
    return wronglyActive;
}

void LevelVisibility::SetHiddenFor(const AssetPtr<LevelBalancing>& level, bool hidden) {
    // Keeps a level from being listed twice. Only the list changes here; the object keeps its
    // state until the visibility is applied again.
    if (hidden == ShouldHide(level)) return;
    if (hidden) {
        hiddenInThose.push_back(level);
    } else {
        std::erase(hiddenInThose, level);
    }
}

void LevelVisibility::Clear() {
    hiddenInThose.clear();
    GetGameObject().SetActive(true);
}

void LevelVisibility::SanityCheck() {
    if (GetGameObject().IsActiveSelf())
        Log::Error("{} is hidden in some levels, so it needs 'active: false'", GetGameObject().Path());
}

void LevelVisibility::Awake() {
    // When CheckInstance holds, the object goes inactive whatever the level, and
    // ApplyVisibilityFor can switch it on later.
    if (LevelScheduler::CheckInstance() || ShouldHide(LevelScheduler::RunningLevel())) SetInvisible();
}

void LevelVisibility::Start() {
    Log::Info("{} Start {}", Name(), GetGameObject().IsActiveSelf());
    // A second guard, for an object that was activated after Awake although the running level must
    // not show it.
    if (!ShouldHide(LevelScheduler::RunningLevel())) return;
    Log::Error("{} is active... should not", Name());
    SetInvisible();
}
