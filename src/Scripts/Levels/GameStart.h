#pragma once

#include <string>
#include <string_view>

#include "Framework/Core/Singleton.h"
#include "Scripts/Levels/Location.h"

/// Boots the game from the start scene, and from then on does every change of location or level behind the
/// loading screen. It remembers one request: a second one before that screen is open replaces the first.
class GameStart : public Kvo::AutoSingleton<GameStart> {
public:
    static constexpr std::string_view PLAYED_INTRO_KEY = "playedIntro";
    static constexpr std::string_view STARTED_INTRO_KEY = "startedIntro";

    static void Describe(Schema<GameStart>& schema);

    /// These two do not leave the running level; their namesakes in the LevelsManifest do.
    void StartLevel(AssetPtr<Location> location, int levelIndex);
    void StartLocation(AssetPtr<Location> location) { StartLevel(std::move(location), -1); }

    /// `from` is "launch" or "worldmap".
    void PlayGameIntro(const std::string& from);

    /// Goes on to the first shift, or to the world map if the intro has been played before.
    void OnGameIntroSkippedOrFinished();

    const AssetPtr<LevelBalancing>& FirstGameplayLevel() const { return firstGameplayLevel; }

    /// None from a request until its loading begins.
    const AssetPtr<Location>& GetStartedLocation() const { return startedLocation; }

private:
    void Awake() override;
    Routine Init() override;
    void OnLoadingScreenOpened();

    AssetPtr<LevelBalancing> introBalancing;  // none: the intro is over as soon as it starts
    AssetPtr<LevelBalancing> firstGameplayLevel;

    AssetPtr<Location> locationToStart;
    AssetPtr<Location> startedLocation;
    int startLevelIndex = -1;  // -1: the location itself
};
