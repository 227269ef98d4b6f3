#pragma once

#include <vector>

#include "Scripts/Objectives/DataObjectiveTracker.h"

class MiniGame;

/// Counts the hearts that the player keeps in the listed mini-games. An empty list counts none.
class MinigameHeartsTracker : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<MinigameHeartsTracker>& schema);
    void InitInternal() override;

    std::vector<AssetPtr<MiniGame>> minigames;
};

/// Adds up the time spent in the listed mini-games (all, with an empty list), and fails once that passes
/// `maxDuration`. The gauge shows the total a moment after each game, and the failure a moment later.
class MiniGameDelayTracker : public DataObjectiveTracker {
public:
    static void Describe(Schema<MiniGameDelayTracker>& schema);
    void InitInternal() override;

    int maxDuration = 10000;  // ms of scaled time
    std::vector<AssetPtr<MiniGame>> specificGames;
    int delayBeforeGauge = 1000;   // level ms
    int delayBeforeResult = 1000;  // level ms

private:
    Routine ShowResult(bool fail);

    double startTime = 0;    // scaled seconds
    int cumulativeTime = 0;  // ms
};
