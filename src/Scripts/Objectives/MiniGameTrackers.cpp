/*
 * Judges mini-games by the hearts left at their finish or by the time spent in them. The hearts go
 * straight to Count. For the time, the started event stores startTime, the finished event adds the
 * difference to cumulativeTime, and ShowResult then moves the gauge and, over the limit, fails the
 * objective. The time tracker never ends in success itself; that can come from the objective's
 * atLevelEnd.
 */
#include "Scripts/Objectives/MiniGameTrackers.h"

#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/Objectives/DataObjective.h"
#include "Scripts/Shift/WaitForLevelTime.h"

ENGINE_REGISTER(MinigameHeartsTracker);
ENGINE_REGISTER(MiniGameDelayTracker);

void MinigameHeartsTracker::Describe(Schema<MinigameHeartsTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>().Field("minigames", &MinigameHeartsTracker::minigames);
}

void MinigameHeartsTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto events = Listen();
    events->miniGameFinished.AddListener([this](const AssetPtr<MiniGame>& game) {
        // The extra check is needed because ListedOrAny lets every game through when the list is
        // empty.
        if (game && !minigames.empty() && ListedOrAny(minigames, game)) Count(game->FinalScore);
    });
}

void MiniGameDelayTracker::Describe(Schema<MiniGameDelayTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>()
        .Field("maxDuration", &MiniGameDelayTracker::maxDuration)
        .Field("specificGames", &MiniGameDelayTracker::specificGames)
        .Field("delayBeforeGauge", &MiniGameDelayTracker::delayBeforeGauge)
        .Field("delayBeforeResult", &MiniGameDelayTracker::delayBeforeResult);
}

void MiniGameDelayTracker::InitInternal() {
    startTime = 0;
    cumulativeTime = 0;
    auto events = Listen();
    events->miniGameStarted.AddListener([this](const AssetPtr<MiniGame>& game) {
        if (ListedOrAny(specificGames, game)) startTime = Time::Now();
    });
    events->miniGameFinished.AddListener([this](const AssetPtr<MiniGame>& game) {
        if (!ListedOrAny(specificGames, game)) return;
        cumulativeTime += static_cast<int>((Time::Now() - startTime) * 1000);
        // The verdict is fixed now, before the waits: 8000 ms plus a game of 3.5 s makes 11500,
        // which is over 10000.
        owner->StartRoutine(ShowResult(cumulativeTime > maxDuration));
    });
}

Routine MiniGameDelayTracker::ShowResult(bool fail) {
    co_await WaitForDurationInLevel(delayBeforeGauge);
    // Not clamped, so a total of 11500 over 10000 is passed on as 1.15.
    SetProgress(static_cast<float>(cumulativeTime) / static_cast<float>(maxDuration));
    if (!fail) co_return;
    co_await WaitForDurationInLevel(delayBeforeResult);
    End(false);
}
