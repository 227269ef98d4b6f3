#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Scripts/Levels/LevelsManifest.h"
#include "Support/EngineTest.h"

/// The real game on its real content, over which a test may write files of its own before it boots.
class GameTest : public EngineTest {
protected:
    GameTest() : EngineTest({Built("data")}) {}

    /// Loads the start scene, and steps until the loading screen has closed on wherever that leads.
    void Boot();

    /// Boots if need be, and goes to the level; returns once the loading screen has closed.
    void EnterLevel(std::string_view levelName);

    /// After a request for a level or a location, until the loading screen has closed on it.
    void StepThroughLoading();

    /// Both throw if it does not happen in so many seconds of the game.
    void StepUntil(const std::function<bool()>& condition, float seconds = 30);
    void StepUntilEvent(std::string_view event, float seconds = 30);

    /// From now on, notes each raise of these events in `heard`, and its level time in `heardAt`.
    void Record(const std::vector<std::string>& events);

    /// The names of the clips that the game's sounds are playing now.
    static std::vector<std::string> PlayingClips();

    static AssetPtr<LevelBalancing> Level(std::string_view levelName) {
        return LevelsManifest::Get().GetLevelByName(levelName);
    }

    float secondsPerStep = frameTime;  // of StepUntil; a test of many loads can take longer frames
    std::vector<std::string> heard;
    std::vector<int> heardAt;
};
