/*
 * Finds locations and levels in the catalogue, starts them and checks the catalogue for mistakes.
 * The static starters first stop the running level and then pass a location and an index to
 * GameStart, which loads them behind the loading screen. Entries of the location list may be null,
 * so the searches skip them and the check reports them. Levels are told apart by the address of
 * their balancing, except where a name is asked for.
 */
#include "Scripts/Levels/LevelsManifest.h"

#include <algorithm>
#include <ranges>

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/Shift/LevelScheduler.h"

namespace {

/// The names of the locations that list the level, once for each time they do.
std::vector<std::string> UsesOf(const AssetPtr<LevelBalancing>& balancing, const LevelsManifest& manifest) {
    std::vector<std::string> uses;
    for (const AssetPtr<Location>& location : manifest.locations) {
        if (!location) continue;
        const auto times = std::ranges::count(location->levels, balancing, &LevelComposition::balancing);
        uses.insert(uses.end(), times, location->Name());
    }
    return uses;
}

}  // namespace

ENGINE_REGISTER(LevelsManifest);
KVO_CHEAT(LevelsManifest, GotoLocation, .autoClose = true);
KVO_CHEAT(LevelsManifest, GotoLevel, .autoClose = true);

void LevelsManifest::Describe(Schema<LevelsManifest>& schema) {
    schema.Field("splashScreen", &LevelsManifest::splashScreen)
        .Field("startScene", &LevelsManifest::startScene)
        .Field("firstLocation", &LevelsManifest::firstLocation)
        .Field("locations", &LevelsManifest::locations)
        .Field("sideLocations", &LevelsManifest::sideLocations);
}

void LevelsManifest::StartLevel(const AssetPtr<LevelBalancing>& balancing) {
    // A null or unlisted level gives an empty listing. The running level is stopped all the same,
    // but no request reaches GameStart.
    const Listing listing = balancing ? Get().GetLocationAndBalancingIndex(*balancing) : Listing();
    LevelScheduler::StopCurrentLevel();
    if (listing.location) GameStart::Instance()->StartLevel(listing.location, listing.index);
}

void LevelsManifest::StartLocation(const AssetPtr<Location>& location) {
    LevelScheduler::StopCurrentLevel();
    GameStart::Instance()->StartLocation(location);
}

void LevelsManifest::StartLocation(std::string_view locationName) {
    // An unknown name arrives as a null location: the running level still stops, and GameStart
    // finds no request when the screen opens.
    StartLocation(Get().GetLocationByName(locationName));
}

void LevelsManifest::StartLocation(int index) {
    // Checked before anything is stopped, so a bad index leaves the running level alone.
    if (Kvo::Core::InRange(Get().locations, index)) StartLocation(Get().locations[index]);
}

void LevelsManifest::LeaveLevel() {
    const std::vector<Ref<Scene>> loaded = Scenes::Loaded();
    for (const Ref<Scene>& scene : loaded | std::views::reverse) {
        // Not awaited, so the scenes may still be there when this returns. The scene to keep is
        // recognised by its name alone.
        if (scene->Name() != "Start") Scenes::UnloadAsync(scene);
    }
}

std::vector<AssetPtr<Location>> LevelsManifest::GetLocations(
    const std::function<bool(const Location&)>& predicate) const {
    std::vector<AssetPtr<Location>> found;
    for (const AssetPtr<Location>& location : locations) {
        // Null entries are dropped first, since the predicate takes a reference.
        if (location && predicate(*location)) found.push_back(location);
    }
    return found;
}

// Goes through the locations in order and through the levels of each in order. A balancing that is
// listed twice appears twice.
std::vector<AssetPtr<LevelBalancing>> LevelsManifest::GetLevels() const {
    std::vector<AssetPtr<LevelBalancing>> found;
    for (const AssetPtr<Location>& location : GetLocations(&Location::HasLevels)) {
        for (const LevelComposition& level : location->levels) {
            if (level.balancing) found.push_back(level.balancing);
        }
    }
    return found;
}

AssetPtr<Location> LevelsManifest::GetLocationByName(std::string_view locationName) const {
    for (const AssetPtr<Location>& location : locations) {
        if (location && location->Name() == locationName) return location;
    }
    return nullptr;
}

AssetPtr<LevelBalancing> LevelsManifest::GetLevelByName(std::string_view levelName) const {
    for (const AssetPtr<LevelBalancing>& level : GetLevels()) {
        if (level->Name() == levelName) return level;
    }
    return nullptr;
}

LevelsManifest::Listing LevelsManifest::GetLocationAndBalancingIndex(const LevelBalancing& balancing) const {
    // Searched from the back, so the last location wins, while within a location the lowest index
    // does. A level at index 4 of locations[0] and index 1 of locations[3] gives {locations[3],
    // 1}. LevelBalancing::location and StartLevel both rely on this, so they agree on the
    // location.
    for (const AssetPtr<Location>& location : locations | std::views::reverse) {
        for (int index = 0; location && index < location->LevelCount(); ++index) {
            if (location->levels[index].balancing.get() == &balancing) return {location, index};
        }
    }
    return {};
}

SanityCheckResult LevelsManifest::SanityCheck(SanityReport report) {
    if (!report) report = [](std::string_view problem) { Log::Write(LogType::Error, problem); };
    // Asked before Get(), so that a missing catalogue becomes a reported problem.
    if (!HasAsset()) {
        report("No LevelsManifest instance.");
        return SanityCheckResult::Error;
    }
    try {
        return Get().SanityCheckInstance(report);
    } catch (const std::exception& failure) {
        // An exception ends the check early, but what was reported before it stands, and the
        // result is an error.
        report(fmt::format("Caught exception {}", failure.what()));
        return SanityCheckResult::Error;
    }
}

SanityCheckResult LevelsManifest::SanityCheckInstance(const SanityReport& report) const {
    SanityCheckResult result = SanityCheckResult::Ok;
    // Reports and records the error in one step, so that no problem found here can leave the
    // result at Ok.
    const auto fail = [&](std::string_view problem) {
        report(problem);
        result = SanityCheckResult::Error;
    };

    if (locations.empty()) fail("LevelsManifest has no locations");
    // The index is signed on purpose: an unsigned one could never fall below 0 and end the loop.
    // An empty list starts at -1 and is skipped.
    for (auto index = std::ssize(locations) - 1; index >= 0; --index) {
        if (const AssetPtr<Location>& location = locations[index]) {
            // Keeps the graver result, which relies on the enum's values rising with severity.
            result = std::max(result, location->SanityCheck(report));
        } else {
            fail(fmt::format("Location {} in LevelsManifest is null", index));
        }
    }

    // In the order in which the loop above first met them, the last location's first.
    std::vector<AssetPtr<LevelBalancing>> met;
    for (const AssetPtr<Location>& location : locations | std::views::reverse) {
        if (!location) continue;
        for (const LevelComposition& level : location->levels) {
            // A balancing that was met before is skipped, so one with several uses is reported
            // once.
            if (!level.balancing || std::ranges::count(met, level.balancing) > 0) continue;
            met.push_back(level.balancing);
            const std::vector<std::string> uses = UsesOf(level.balancing, *this);
            // There is at least one use, the one just met. A level listed twice in "A" and once in
            // "B" has three, and gives one heading followed by " - A", " - A" and " - B", in
            // catalogue order.
            if (uses.size() == 1) continue;
            fail(fmt::format("balancing {} is used in {} levels:", level.balancing->Name(), uses.size()));
            for (const std::string& use : uses) fail(" - " + use);
        }
    }
    return result;
}
