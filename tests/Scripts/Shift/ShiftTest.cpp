/*
 * Checks the course of a shift: its clock, the arrival of passengers, the ways it can end, and the
 * triggers and schedules that hang on level time. LevelScheduler counts whole milliseconds frame
 * by frame, and nearly everything here is measured on that clock. Tests write a level as text
 * before it is entered, call Record for the events they care about, step frames, and compare heard
 * and heardAt with the expected order and times. Each level runs for 2000 ms here.
 */
#include <climits>

#include "Framework/PopupManager/BasePopupDialog.h"
#include "Scripts/GUI/VorloPointerManager.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/Shift/MultipleAppearanceParameters.h"
#include "Scripts/Shift/PauseManager.h"
#include "Support/SmallGameTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::IsEmpty;
using testing::Le;

class ShiftTest : public SmallGameTest {
protected:
    /// The level ms that so many frames take.
    int Elapse(int frames) {
        const int before = LevelScheduler::levelTime();
        Step(frames);
        return LevelScheduler::levelTime() - before;
    }
};

/// In the first frame that has reached that level time.
auto At(int time) {
    // A usual frame adds 16 ms, so the first one to reach a time overshoots it by 15 at most.
    return AllOf(Ge(time), Le(time + 15));
}

TEST_F(ShiftTest, TheClockDropsEachFramesFractionAndStandsForPausesAndStories) {
    StartShift();
    // Each frame counts as 16 whole milliseconds and its fraction is dropped, not carried over, so
    // ten frames give exactly 160.
    EXPECT_EQ(Elapse(10), 160);
    runtime->Step(0.02f);
    EXPECT_EQ(LevelScheduler::levelTime(), 180);
    // 180 of the level's 2000 ms; despite its name the value is a fraction from 0 to 1.
    EXPECT_FLOAT_EQ(LevelScheduler::Instance()->GetLevelProgressPercentage(), 0.09f);

    Record({"pauseChanged"});
    PauseManager::SetIsPaused(true);
    // Pausing again changes nothing and must not be announced, which is why two events are
    // expected below and not three.
    PauseManager::SetIsPaused(true);
    EXPECT_EQ(Elapse(5), 0);
    PauseManager::SetIsPaused(false);
    EXPECT_EQ(Elapse(1), 16);
    EXPECT_EQ(heard.size(), 2);

    Events().tellStoryStarted.Invoke();
    EXPECT_TRUE(Kvo::PointerManager::Instance()->IsBlockedBy(VorloPointerManager::Cinematic));
    // The clock stops one frame late: the first of the five still counts its 16 ms. It resumes one
    // frame late as well, so two frames after the story give 16.
    EXPECT_EQ(Elapse(5), 16);
    EXPECT_EQ(LevelScheduler::floatLevelDeltaTime(), 0);
    Events().tellStoryFinished.Invoke();
    EXPECT_FALSE(Kvo::PointerManager::Instance()->IsBlocked());
    EXPECT_EQ(Elapse(2), 16);
    EXPECT_EQ(LevelScheduler::floatLevelDeltaTime(), frameTime);

    EXPECT_FALSE(WaitForDurationInLevel(-5).KeepWaiting());
    // Level time is above zero by now, so adding INT_MAX to it would overflow an int, and a
    // wrapped deadline would seem long past.
    EXPECT_TRUE(WaitForDurationInLevel(INT_MAX).KeepWaiting());
}

TEST_F(ShiftTest, PassengersComeInListOrderAndTheLevelEndsWhenAllHaveLeft) {
    Write("A1.scene.yaml",
          "- LevelCustomerList: { customerList: [{ time: 800 }, { time: 100 }, { time: 2400 }] }");
    Record({"spawnCustomer", "endOfShift", "levelFinished"});
    StartShift();
    // Two passengers are reported gone before any has come. The level counts departures against
    // the whole list, so it still waits for the third.
    Events().customerExit.Invoke({});
    Events().customerExit.Invoke({});
    StepSeconds(4);
    EXPECT_THAT(heard, ElementsAre("spawnCustomer", "spawnCustomer", "spawnCustomer", "endOfShift"));
    // The second is due at 100 but waits for its turn behind the first, and comes one frame later,
    // at 816. The shift ends in the frame after the last arrival, past the level's 2000 ms.
    EXPECT_THAT(heardAt, ElementsAre(800, 816, 2400, 2416));

    Events().customerExit.Invoke({});
    Step();
    EXPECT_EQ(heard.back(), "levelFinished");
    StepUntil([] { return !LevelScheduler::Instance()->IsRunning(); });
    // The level goes on running for 1500 ms after levelFinished.
    EXPECT_THAT(LevelScheduler::levelTime(), At(heardAt.back() + 1500));
}

TEST_F(ShiftTest, LeavingStopsTheShiftAtOnceAndDropsItsListeners) {
    Write("A1.scene.yaml", "- LevelCustomerList: { customerList: [{ time: 50 }] }");
    StartShift();
    PauseManager::SetIsPaused(true);
    Record({"spawnCustomer", "pauseChanged", "onClearLevel", "levelLeft"});
    // Counted during the shift, so that one listener fewer afterwards shows that the shift took
    // its own away.
    const int listeners = Events().customerExit.ListenerCount();

    LevelScheduler::StopCurrentLevel();
    StepSeconds(1);
    // The first event is the pause being lifted by the stop. The passenger due at 50 ms must not
    // come although the clock could run again.
    EXPECT_THAT(heard, ElementsAre("pauseChanged", "onClearLevel", "levelLeft"));
    EXPECT_EQ(Events().customerExit.ListenerCount(), listeners - 1);
    EXPECT_TRUE(LevelScheduler::Instance()->Stopped());
}

TEST_F(ShiftTest, TheFinishCheatEndsTheShiftAtOnceWithAllStars) {
    Write("A1.scene.yaml", "- LevelCustomerList: { customerList: [{ time: 50 }] }");
    StartShift();
    // The first two are recorded to show that they stay out, even though the passenger would be
    // due within the 3 seconds stepped below.
    Record({"spawnCustomer", "endOfShift", "levelFinished"});
    LevelScheduler::FinishLevelWith3Stars();
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("levelFinished"));
    EXPECT_EQ(ScoreSystem::Instance()->GetStarsReached(), 3);
    EXPECT_TRUE(LevelScheduler::Instance()->Stopped());
}

TEST_F(ShiftTest, TheShopComesBeforeTheShiftAndAChallengeHoldsUpItsResult) {
    Write("B1.yaml", "{ extends: A1, isChallenge: true, showShop: true }");
    Boot();
    // Recorded only after Boot, so that events of the level entered first don't mix in.
    Record({"openShop", "startOfShift", "levelFinished"});
    EnterLevel("B1");
    EXPECT_THAT(heard, ElementsAre("openShop"));
    // While the shop is open, no level time passes.
    EXPECT_EQ(Elapse(5), 0);

    Events().shoppingFinished.Invoke();
    StepSeconds(5);
    EXPECT_THAT(heard, ElementsAre("openShop", "startOfShift", "levelFinished"));
    // The result is out, yet a challenge keeps the level running until challengeFinished arrives.
    EXPECT_TRUE(LevelScheduler::Instance()->IsRunning());
    Events().challengeFinished.Invoke();
    Step();
    EXPECT_FALSE(LevelScheduler::Instance()->IsRunning());
}

TEST_F(ShiftTest, TheAdsWarningIsShownOnceAndAwaited) {
    Write("A1.scene.yaml", "[{ template: Interface/MainCanvas }]");
    Boot();
    LevelScheduler& scheduler = *LevelScheduler::Instance();
    const RoutineHandle first = scheduler.StartRoutine(scheduler.WarnAboutAdsProblem(false));
    // The second call finds the dialog already open: it must not open another, but wait for the
    // same one to be closed.
    const RoutineHandle second = scheduler.StartRoutine(scheduler.WarnAboutAdsProblem(true));
    StepSeconds(1);
    const auto dialogs = FindObjectsOfType<Kvo::BasePopupDialog>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(first.IsRunning() && second.IsRunning());

    Tap(Vector2(dialogs[0]->buttons.at(0)->GetTransform().Position()));
    StepSeconds(1);
    EXPECT_FALSE(first.IsRunning() || second.IsRunning());
}

TEST_F(ShiftTest, TriggersFireAtTheirTimes) {
    Write("A1.scene.yaml", R"(
        - EventEmitter:
            eventsSource: [{ eventName: stationBreak }, { eventName: stationFixed }, { eventName: tellStoryAsked }]
          LevelTimeTrigger:
            fixedTimeTriggers:
              - { time: 0, OnReachedLevelTime: &ask { call: EventEmitter.Emit, with: tellStoryAsked } }
              - { time: 100, timeFromEnding: true, OnReachedLevelTime: *ask }
            randomTimeTriggers: [{ from: 200, to: 300, timeFromEnding: true, OnReachedLevelTime: *ask }]
            multipleAppearance: { appearanceDelay: 400, appearanceRandomTimeShift: 0 }
            multipleAppearenceEvents:
              - { call: EventEmitter.Emit, with: stationBreak }
              - { call: EventEmitter.Emit, with: stationFixed })");
    Record({"stationBreak", "stationFixed", "tellStoryAsked"});
    StartShift();
    StepSeconds(3);
    EXPECT_THAT(heard, ElementsAre("tellStoryAsked", "stationBreak", "stationFixed", "stationBreak",
                                   "tellStoryAsked", "tellStoryAsked"));
    // Times from the ending count back from 2000: 100 gives 1900, and 200 to 300 gives 1700 to
    // 1800, plus up to 15 for the frame. The two station events take turns every 400 ms from 800
    // on, and none comes at 2000, when the level is over.
    EXPECT_THAT(heardAt, ElementsAre(0, At(800), At(1200), At(1600), AllOf(Ge(1700), Le(1815)), At(1900)));
}

TEST_F(ShiftTest, AScheduleCatchesUpAfterItsPauseAndEndsAppearancesOnlyForThoseWhoListen) {
    StartShift();
    LevelScheduler& host = *LevelScheduler::Instance();
    MultipleAppearanceParameters schedule, endless;
    schedule.appearanceCount = 2;
    schedule.appearanceDuration = 300;
    schedule.appearanceRandomTimeShift = 0;
    std::vector<int> shown, hidden;
    schedule.show.AddListener(host, [&] { shown.push_back(LevelScheduler::levelTime()); });
    schedule.hide.AddListener(host, [&] { hidden.push_back(LevelScheduler::levelTime()); });
    host.StartRoutine(schedule.Tick(1800));
    host.StartRoutine(endless.Tick(1800));
    // Nobody listens to hide here, so its appearances last no time.
    EXPECT_EQ(endless.Duration(), 0);

    schedule.SetPause(true);
    // Fifty frames make 800 ms, which passes the first appearance's due time while the schedule is
    // paused.
    Step(50);
    EXPECT_THAT(shown, IsEmpty());
    schedule.SetPause(false);
    StepSeconds(2);
    // Two appearances divide 1800 ms into three parts, so they are due at 600 and 1200. The first
    // is made up for in the frame after the pause, but still ends at 600 + 300 = 900, counted from
    // when it was due.
    EXPECT_THAT(shown, ElementsAre(816, At(1200)));
    EXPECT_THAT(hidden, ElementsAre(At(900), At(1500)));
    // The routines work on the local schedules, and the listeners write to local vectors, so they
    // must end before this scope does.
    host.StopAllRoutines();
}

}  // namespace
