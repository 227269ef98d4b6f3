#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "Framework/Core/AssetSingleton.h"
#include "Scripts/Levels/Location.h"

/// The catalogue of all locations and levels, and the way to get from one to another.
class LevelsManifest : public Kvo::AssetSingleton<LevelsManifest> {
public:
    /// Where a level is listed.
    struct Listing {
        AssetPtr<Location> location;
        int index = -1;
    };

    static void Describe(Schema<LevelsManifest>& schema);

    /// Each leaves the running level, and loads once the loading screen is open. A level or a name that
    /// the catalogue lacks leaves that screen open; an index outside it is ignored.
    static void StartLevel(const AssetPtr<LevelBalancing>& balancing);
    static void StartLocation(const AssetPtr<Location>& location);
    static void StartLocation(std::string_view locationName);
    static void StartLocation(int index);
    static void LoadWorldMap() { StartLocation(0); }
    static void LoadFirstLocation() { StartLocation(Get().firstLocation); }

    /// Begins to unload every scene but "Start".
    static void LeaveLevel();

    // Cheats.
    static void GotoLocation(const AssetPtr<Location>& location) { StartLocation(location); }
    static void GotoLevel(const AssetPtr<LevelBalancing>& balancing) { StartLevel(balancing); }

    const std::vector<AssetPtr<Location>>& GetLocations() const { return locations; }
    std::vector<AssetPtr<Location>> GetLocations(const std::function<bool(const Location&)>& predicate) const;

    /// Every level that has a balancing, in the order of play.
    std::vector<AssetPtr<LevelBalancing>> GetLevels() const;

    /// The first of that name, if there is one.
    AssetPtr<Location> GetLocationByName(std::string_view locationName) const;
    AssetPtr<LevelBalancing> GetLevelByName(std::string_view levelName) const;

    /// In the last location that lists it, if any does.
    Listing GetLocationAndBalancingIndex(const LevelBalancing& balancing) const;

    /// Reports every problem of the catalogue; by default, to the log.
    static SanityCheckResult SanityCheck(SanityReport report = {});
    SanityCheckResult SanityCheckInstance(const SanityReport& report) const;

    ScenePath splashScreen;
    ScenePath startScene;
    AssetPtr<Location> firstLocation;           // where a player who has seen the game's intro begins
    std::vector<AssetPtr<Location>> locations;  // the world map first
    std::vector<ScenePath> sideLocations;
};
