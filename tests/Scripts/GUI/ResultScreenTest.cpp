/*
 * Plays short shifts through to their result screens and checks the stars, pay, saved best and
 * buttons that follow. Play boots the game once, saves an earlier result if one is given, starts
 * the level, scores, and steps until the result popup is on top of the stack. The earlier result
 * goes in before the level starts, because the shift's outcome is measured against it. Pay is read
 * back from the saved player data, and recorded events from the inherited list heard. A second
 * fixture opens the real level scene to watch the heroine's copy.
 */
#include "Engine/Interface/Button.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Saves/PlayerData.h"
#include "Scripts/Characters/CharacterShadow.h"
#include "Scripts/GUI/EndOfShiftCamera.h"
#include "Scripts/GUI/ResultScreenPopup.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/ScoreSystem/VorloPlayerData.h"
#include "Support/SmallFloorTest.h"

namespace {

using Kvo::PlayerData;
using Result = ScoreSystem::LevelResult;

// A running total, not one shift's pay, so a test that plays several shifts compares it with a
// reading taken beforehand.
int Money() {
    return PlayerData::LoadInt(VorloPlayerData::playerMoneyKeyName);
}

int Diamonds() {
    return PlayerData::LoadInt(VorloPlayerData::playerDiamondsKeyName);
}

/// The small game's two-second shifts, ending on the game's real result screens, with a camera for the
/// heroine that this level lacks.
class ResultScreenTest : public SmallGameTest {
protected:
    // Writing the scene here is early enough because the game boots in the first Play. A test body
    // can still replace the file before that call.
    ResultScreenTest() {
        Write("Common.scene.yaml", R"(
            - { name: Scheduler, LevelScheduler: , VorloPointerManager: { enabled: false } }
            - template: Interface/MainCanvas
            - name: Film
              EndOfShiftCamera:
                selfCamera: ./Camera
                defaultHeroCharacter: People/Tilda
                endOfShiftAnimatorController: People/Controllers/Result
              children: [{ name: Camera, Camera: { cullingMask: [Special], enabled: false } }])");
    }

    /// Plays the level with that best result saved before, scoring so much; returns at its result.
    Ref<ResultScreenPopup> Play(std::string_view level, std::optional<Result> before, int score) {
        // True after the first call, so later calls in the same test go straight to starting the
        // level.
        if (!std::exchange(booted, true)) StartShift();
        // With no earlier result nothing is written, and whatever an earlier Play left saved for
        // the level still counts.
        if (before) ScoreSystem::SaveLevelResult(Level(level), *before);
        LevelsManifest::StartLevel(Level(level));
        StepUntilEvent("startOfShift");
        ScoreSystem::IncreaseScoreBy(score);
        // A challenge is brought to its end by this event; another level simply runs until its
        // shift is over.
        if (Level(level)->isChallenge) Events().challengeFinished.Invoke();
        StepUntilEvent("onResultScreen");
        return Kvo::PopupManager::Stack().back().As<ResultScreenPopup>();
    }

    bool booted = false;

    // Needs a result already saved for the level, as the lookup is dereferenced.
    static Result Saved(std::string_view level) { return *ScoreSystem::GetLevelResult(Level(level)); }

    // Calls the click listeners directly, with no pointer involved, so it does not show that the
    // button can be reached on screen.
    static void Press(std::string_view button) { Get<Button>(button).onClick.Invoke(); }
};

// Each new star pays 100: 250 points from nothing give two stars and 200, while 300 over a best of
// two stars pays for the third alone. In the last row the popup shows the one star of this shift,
// yet the saved best stays at 900 and three.
TEST_F(ResultScreenTest, TurnsTheScoreIntoStarsAndPaysOnlyForStarsAboveTheBest) {
    const struct {
        std::optional<Result> before;
        int score;
        int stars, bestScore, bestStars, money;
        bool firstTime;
    } cases[] = {
        {{}, 99, 0, 99, 0, 0, false},
        {{}, 100, 1, 100, 1, 100, true},
        {{}, 250, 2, 250, 2, 200, true},
        {Result{.bestScore = 250, .starsReached = 2}, 300, 3, 300, 3, 100, false},
        {Result{.bestScore = 900, .starsReached = 3}, 120, 1, 900, 3, 0, false},
    };
    Record({"levelCompletedForTheFirstTime"});
    for (const auto& [before, score, stars, bestScore, bestStars, money, firstTime] : cases) {
        SCOPED_TRACE(score);
        // The rows share one level. Without this the 250 row would find the star saved by the 100
        // row, pay 100 instead of 200, and not count as a first completion.
        ScoreSystem::ClearLevelData(Level("A1"));
        const int moneyBefore = Money();
        heard.clear();
        const Ref<ResultScreenPopup> popup = Play("A1", before, score);
        ASSERT_TRUE(dynamic_cast<EndOfShiftPopup*>(popup.Get()));
        EXPECT_EQ(popup->StarsObtained(), stars);
        EXPECT_EQ(Saved("A1").bestScore, bestScore);
        EXPECT_EQ(Saved("A1").starsReached, bestStars);
        EXPECT_EQ(Money() - moneyBefore, money);
        EXPECT_EQ(heard.size(), firstTime ? 1 : 0);
        // One of the two backdrops is hidden in each case, so the search has to include inactive
        // objects.
        const auto shows = [](std::string_view backdrop) {
            return FindObject(backdrop, Inactive::Include)->IsActiveSelf();
        };
        EXPECT_EQ(shows("Stage/Rays"), stars > 0) << "a shift without a star is not celebrated";
        EXPECT_EQ(shows("Stage/Dusk"), stars == 0);
    }
}

TEST_F(ResultScreenTest, KeepsFlagsOnceSetButRewardsOnlyWhatThisShiftDid) {
    Play("A1", Result{.bestScore = 50, .starsPreviouslyReached = 1, .mouseFound = true}, 0);
    EXPECT_TRUE(Saved("A1").mouseFound);
    EXPECT_EQ(Saved("A1").starsPreviouslyReached, 1) << "what the map has shown is the map's to change";
    // Gives the reveal of the earnings time to finish before colours are compared.
    StepSeconds(5);
    // The objective was not met in this shift, so its icon serves as the measure of one left
    // unrevealed.
    EXPECT_EQ(Get<Image>("Earnings/Mouse").color.a, Get<Image>("Earnings/Objective").color.a)
        << "a mouse found in an earlier shift is not revealed again";

    // An objective met again gives another diamond, though the map's total stays.
    for (int shift = 1; shift <= 2; ++shift) {
        // Started without Play, because the objective has to be completed between the start of the
        // shift and its result screen.
        LevelsManifest::StartLevel(Level("A1"));
        StepUntilEvent("startOfShift");
        ScoreSystem::CompleteObjective();
        StepUntilEvent("onResultScreen");
        EXPECT_EQ(Diamonds(), shift);
        EXPECT_EQ(ScoreSystem::GetAvailableDiamonds(), 1);
    }
    StepSeconds(5);
    EXPECT_EQ(Get<Image>("Earnings/Objective").color, Color::white);
}

// 300 points are worth three stars and one was saved before, so 3 - 1 = 2 diamonds.
TEST_F(ResultScreenTest, AChallengePaysADiamondForEachNewStarAndNoMoney) {
    const Ref<ResultScreenPopup> popup = Play("B1", Result{.starsReached = 1}, 300);
    EXPECT_TRUE(dynamic_cast<EndOfChallengePopup*>(popup.Get()));
    EXPECT_EQ(Diamonds(), 2);
    EXPECT_EQ(Money(), 0);
}

TEST_F(ResultScreenTest, ContinueGoesOnThroughTheOutroOnlyWithAStar) {
    Record({"endOfShiftContinuePressed", "outroFinished"});
    // The star must come from this shift: the second round scores 0 while the first round's star
    // is still saved, and it still skips the outro.
    for (const int score : {150, 0}) {
        SCOPED_TRACE(score);
        Play("A1", {}, score);
        TapKey(Key::Escape);
        StepSeconds(5);
        ASSERT_TRUE(Kvo::PopupManager::GetFromStack<EndOfShiftPopup>()) << "the back key leaves it open";
        heard.clear();
        Press("Actions/Continue");
        // Long enough for the popup to close, and short enough that the outro after a starred
        // shift has not finished, which would add a second event to the list.
        StepSeconds(1);
        EXPECT_EQ(heard, std::vector<std::string>{score > 0 ? "endOfShiftContinuePressed" : "outroFinished"});
        EXPECT_FALSE(Kvo::PopupManager::GetFromStack<EndOfShiftPopup>());
    }
    StepUntil([] { return !LevelScheduler::Instance() && Location::GetCurrentLocation()->Name() == "Map"; });
}

TEST_F(ResultScreenTest, TryAgainStartsTheSameLevelOver) {
    Play("A2", {}, 10);
    Record({"startOfShift"});
    Press("Actions/TryAgain");
    StepUntilEvent("startOfShift", 10);
    EXPECT_EQ(LevelScheduler::RunningLevel(), Level("A2"));
}

TEST_F(ResultScreenTest, WithoutACameraTheScreenStillFillsAndCloses) {
    Write("Common.scene.yaml", R"(
        - { name: Scheduler, LevelScheduler: , VorloPointerManager: { enabled: false } }
        - template: Interface/MainCanvas)");
    Play("A1", {}, 250);
    StepSeconds(1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Could not find an EndOfShiftCamera")));
    StepSeconds(5);
    EXPECT_EQ(Get<ScoreBar_UI>("Panel/Score").GetScoreText(), "250");
    // 250 points from nothing pay for two stars, so sparks were made under the count and must have
    // been removed again.
    EXPECT_TRUE(FindObject("Earnings/Money/Count")->GetTransform().Children().empty())
        << "the sparks of each paid star are gone once they are out";
    Press("Actions/Continue");
    StepSeconds(1);
    EXPECT_FALSE(Kvo::PopupManager::GetFromStack<EndOfShiftPopup>());
}

/// The real level scene, with its camera, on a floor with Tilda.
class ResultHeroineTest : public SmallFloorTest {
protected:
    static Ref<GameObject> Copy() {
        return FindObjectOfType<EndOfShiftCamera>(Inactive::Include)->HeroCharacter();
    }
};

TEST_F(ResultHeroineTest, ACopyOfTheHeroineShowsWhileTheResultIsOpenAndCheersWhenTheBarIsFull) {
    Open();
    const Ref<GameObject> copy = Copy();
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->IsActiveSelf());
    EXPECT_EQ(copy->GetLayer(), *Layer::Named("Special"));
    // The copy is still inactive here, so inactive children are searched too; otherwise a copied
    // shadow would go unnoticed.
    EXPECT_FALSE(copy->GetComponentInChildren<CharacterShadow>(Inactive::Include)) << "no shadow is copied";

    ScoreSystem::IncreaseScoreBy(150);
    // Ends the shift at once instead of waiting for its time to run out.
    LevelScheduler::FinishLevel();
    StepSeconds(1);
    EXPECT_TRUE(copy->IsActiveSelf());
    const Ref<Animator> animator = copy->GetComponentInChildren<Animator>();
    EXPECT_EQ(animator->Controller()->Name(), "Result");
    StepSeconds(5);
    EXPECT_EQ(animator->CurrentState().name, "Victory");

    Get<Button>("Actions/Continue").onClick.Invoke();
    StepSeconds(1);
    // A Ref tests false once its object is destroyed, so holding one here does not keep the copy
    // alive.
    EXPECT_FALSE(copy) << "destroyed when the player goes on";
}

}  // namespace
