/*
 * Loads a location or one of its levels as a coroutine, and answers questions about the location's
 * level list. Both routines record the current location in one shared state and report their
 * progress through game events, so other systems follow a load by listening rather than by being
 * called. The list functions work on the order of `levels`: an index is a level's only handle
 * here, and inserting a level shifts the indices after it.
 */
#include "Scripts/Levels/Location.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Scripts/Levels/LevelVisibility.h"

using Kvo::GameEventSystem;

namespace {

// Reached through Global<State>() by the static functions, so it belongs to no single location.
// The flag is handed out by reference, which lets callers write straight into it.
struct State {
    AssetPtr<Location> currentLocation;
    bool showAdWhenStartingNextLevel = true;
};

}  // namespace

ENGINE_REGISTER(Location);

void Location::Describe(Schema<Location>& schema) {
    schema.Field("displayName", &Location::displayName)
        .Field("locationMusic", &Location::locationMusic)
        .Field("commonScenes", &Location::commonScenes)
        .Field("levels", &Location::levels)
        .Field("isGameplayLocation", &Location::isGameplayLocation)
        .Field("enforceScreenRatio", &Location::enforceScreenRatio)
        .Field("includeInBuild", &Location::includeInBuild);
}

const AssetPtr<Location>& Location::GetCurrentLocation() {
    return Global<State>().currentLocation;
}

bool& Location::showAdWhenStartingNextLevel() {
    return Global<State>().showAdWhenStartingNextLevel;
}

Routine Location::StartLocation(AssetPtr<Location> location) {
    // This is set before the event and the load, so a listener that asks GetCurrentLocation()
    // already gets the new location and not the one being left.
    Global<State>().currentLocation = location;
    GameEventSystem::Events().startingLocationLoad.Invoke(location);
    co_await location->commonScenes.Load(location->Name());
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
    showAdWhenStartingNextLevel() = true;
}

Routine Location::StartLevel(AssetPtr<Location> location, int index) {
    // The check must come before the indexing below. A bad index ends the routine with only a log
    // entry: the current location stays as it was and no event is sent.
    if (!Kvo::Core::InRange(location->levels, index)) {
        Log::Error("Level index out of range for location {}({}/{})", location->Name(), index,
                   location->LevelCount());
        co_return;
    }
    // This reference points into the location's vector and is used again after each wait, so no
    // level may be added to or removed from that location while the routine runs.
    const LevelComposition& level = location->levels[index];
    // TODO(ads): if showAdWhenStartingNextLevel, await the ad before the level and clear the flag. Unless it
    // then reads NotUsingAds or AdPlayed, start the location "WorldMap" and end here; for CapReached,
    // NotLoadedYet, NetworkError, NoFill or OtherError first await the ad service's warning.

    Global<State>().currentLocation = location;
    // TODO(cinematics): ask the cut-scene controller which kind it plays at the start.
    const Composition scenes = level.GetScenesComposition(location->commonScenes, CinematicKind::Intro);
    co_await scenes.Load(level.Name());

    // The work after the load is spread over fixed steps: one passes before the roots are moved
    // and the visibilities applied, and another before listeners hear of the level. They therefore
    // find objects already placed and shown or hidden.
    co_await NextFixedStep();
    if (!scenes.IsEmpty()) Kvo::MoveRootObjectsTo(scenes.scenePaths.front().path, {});
    LevelVisibility::ApplyAllVisibilitiesFor(level.balancing);

    co_await NextFixedStep();
    // The order is part of the contract: levelReady comes last, so its listeners can rely on those
    // of the two events before it having been called.
    GameEventSystem::Events().levelLoaded.Invoke(level);
    GameEventSystem::Events().locationLayoutModified.Invoke();
    GameEventSystem::Events().levelReady.Invoke(level);
}

int Location::GetCompositionIndexByName(std::string_view levelName) const {
    // Names are compared exactly, and the first of several equal ones wins. In a list of Pier,
    // Gate and Tower, "Tower" gives 2.
    const auto found = std::ranges::find(levels, levelName, &LevelComposition::Name);
    return found == levels.end() ? -1 : static_cast<int>(found - levels.begin());
}

Composition Location::GetAllScenes() const {
    Composition all = commonScenes;
    for (const LevelComposition& level : levels) {
        all = all + level.extraScenes + level.intro.levels + level.intro.characters + level.outro.levels +
              level.outro.characters;
    }
    return all;
}

void Location::AddLevel(AssetPtr<LevelBalancing> balancing, int index) {
    // With three levels, index 1 puts the new one before the old second level, while 3 or -1
    // appends it. The insertion can move the whole vector, so references to its elements don't
    // survive it.
    const auto place = Kvo::Core::InRange(levels, index) ? levels.begin() + index : levels.end();
    levels.insert(place, {.balancing = std::move(balancing)});
}

SanityCheckResult Location::SanityCheck(const SanityReport& report) const {
    // A location without gameplay passes at once, whatever its level list holds.
    if (!isGameplayLocation) return SanityCheckResult::Ok;
    if (!HasLevels()) {
        report(fmt::format("Location {} has no levels", Name()));
        return SanityCheckResult::Error;
    }
    SanityCheckResult result = SanityCheckResult::Ok;
    // The loop goes on after a problem so that one run reports every level. If levels 0 and 2 of
    // three lack balancing, there are two reports and one Error.
    for (int index = 0; index < LevelCount(); ++index) {
        if (levels[index].balancing) continue;
        report(fmt::format("Level {} of location {} has no balancing", index, Name()));
        result = SanityCheckResult::Error;
    }
    return result;
}
