#pragma once

#include <string_view>
#include <vector>

#include "Framework/Sound/Music.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Levels/SanityCheck.h"

/// A place of the game, with its levels in the order they are played.
class Location : public Asset {
public:
    static void Describe(Schema<Location>& schema);

    /// The one that last began to load, for itself or for one of its levels.
    static const AssetPtr<Location>& GetCurrentLocation();

    /// Set by each visit to a location, so that a level which is merely tried again shows no ad.
    static bool& showAdWhenStartingNextLevel();

    /// The loading itself, which GameStart runs behind the loading screen. To go somewhere, ask the
    /// LevelsManifest.
    static Routine StartLocation(AssetPtr<Location> location);
    static Routine StartLevel(AssetPtr<Location> location, int index);

    bool HasLevels() const { return !levels.empty(); }
    int LevelCount() const { return static_cast<int>(levels.size()); }

    /// -1 if no level has that name.
    int GetCompositionIndexByName(std::string_view levelName) const;

    /// With those of the cut-scenes, and each as often as it is listed.
    Composition GetAllScenes() const;

    /// An index outside the list means its end.
    void AddLevel(int index) { AddLevel(nullptr, index); }
    void AddLevel(AssetPtr<LevelBalancing> balancing, int index);

    SanityCheckResult SanityCheck(const SanityReport& report) const;

    Kvo::TextKey displayName;
    AssetPtr<Kvo::Music> locationMusic;
    Composition commonScenes;  // the roots of the first are moved to the origin in a level
    std::vector<LevelComposition> levels;
    bool isGameplayLocation = true;
    bool enforceScreenRatio = true;
    bool includeInBuild = true;
};
