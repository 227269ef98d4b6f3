/*
 * Tests what the mini-games share, using a tiny game whose stage is moved by hand: the trigger win
 * leads into Victory, which reports the game completed, and done leads out of it, which reports it
 * finished. A service, a plain launch, a challenge and the luggage cheat start it in turn, while
 * the tests watch timer, score, tutorial, presets and the order of events. The timer starts only
 * when the window has opened, so tests that play wait for that first. Scores and flags stay on the
 * shared game asset until a launch resets them.
 */
#include "Framework/Cheats/CheatMessages.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/MiniGames/Framework/BaseMinigameState.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/Service.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A game won by one move: the test sets "win" on its stage, and "done" ends the victory.
class TapPreset : public MiniGamePreset {};
// Declared ahead because the states name the window as their context, while the window names the
// state in BaseInit. The methods of TapVictory use that context, so they are defined further down,
// where TapWindow is complete.
class TapWindow;
class TapState : public BaseMinigameState<TapWindow> {};

// Sits on the Victory state of the stage. Entering and leaving it make the two calls of a win, so
// a test decides with its triggers how long the celebration lasts.
class TapVictory : public TapState {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

class TapWindow : public MiniGameWindow {
public:
    // Presets are held against this class: BaseInit throws when asked for a different one, and
    // CheckPresets() reports presets that don't belong.
    const std::type_info& PresetType() const override { return typeid(TapPreset); }
    // The base class learns here which preset, state and window go together. BaseInit is made
    // public below so that a test can call it from outside with the wrong preset class.
    void InitMiniGameWindow(AssetPtr<MiniGame> game, Ref<Customer> customer) override {
        BaseInit<TapPreset, TapState, TapWindow>(std::move(game), std::move(customer));
    }
    using MiniGameWindow::BaseInit;
};

/// The same game, which the luggage cheat can give a bag.
class BagWindow : public TapWindow {
public:
    // The cheat hands its bag over through this field and opens nothing for TapWindow, which lacks
    // it. The schema inherits from MiniGameWindow directly, as TapWindow describes no fields of
    // its own.
    static void Describe(Schema<BagWindow>& schema) {
        schema.Inherit<MiniGameWindow>().Field("cheatLuggage", &BagWindow::cheatLuggage);
    }
    AssetPtr<Luggage> cheatLuggage;
};

void TapVictory::OnStateEnter(Animator&, const AnimatorStateInfo&) {
    _context->OnGameCompleted();
}

// This can come after the cheat has already finished the game, and must not count as a second
// finish then.
void TapVictory::OnStateExit(Animator&, const AnimatorStateInfo&) {
    _context->OnGameFinished();
}

// Registration lets the YAML name these types, as an asset, as components and as a behaviour.
// TapState needs none, since no data mentions it.
ENGINE_REGISTER(TapPreset);
ENGINE_REGISTER(TapWindow);
ENGINE_REGISTER(TapVictory);
ENGINE_REGISTER(BagWindow);

class MiniGameTest : public SmallFloorTest {
protected:
    // The thresholds decide the score: 2500 ms left is above 1000 and 2000 and earns 2, the full
    // 4000 earns 3. Plain is of the base preset class and is there to be refused. Help makes a
    // service at Desk end in this game.
    MiniGameTest() {
        Write("Tap/Easy.yaml", "{ type: TapPreset, gameDuration: 4000, heartsTimes: [1000, 2000, 3000] }");
        Write("Tap/Plain.yaml", "{ type: MiniGamePreset }");
        Write("Tap/Stage.yaml", R"(
            type: AnimatorController
            parameters: { win: trigger, done: trigger }
            states:
              Play: { to: { Victory: win } }
              Victory: { behaviours: [TapVictory], to: { Over: done } }
              Over: {})");
        Write("Tap/Window.template.yaml", R"(
            template: Interface/Layer
            TapWindow:
              gameplayAnimator: ./Stage
              levelPresets: [{ balancing: A1, presets: [Tap/Easy] }]
            children:
              - { name: Stage, Animator: { controller: Tap/Stage } })");
        Write("Tap/Tap.yaml", "{ type: MiniGame, window: Tap/Window }");
        Write("Help.yaml", R"(
            type: Treatment
            quickServiceTime: 0
            heroTimedAnimation: { clip: People/Clips/Work, duration: 500 }
            resultGame: { gameTemplate: Tap/Tap })");
        Record({"aboutToOpenMinigame", "miniGameStarted", "miniGameAboutToClose", "miniGameFinished",
                "miniGameClosed"});
    }

    static AssetPtr<MiniGame> Game() { return Resources::Load<MiniGame>("Tap/Tap"); }
    static Ref<TapWindow> Window() { return FindObjectOfType<TapWindow>(); }

    void StepUntilOpen() {
        StepUntil([] { return Window() && !Window()->IsOpening(); });
    }
    void Win() {
        // Two steps let the stage reach Victory before done is set, so the completion is reported
        // ahead of the finish.
        Window()->GameplayAnimator()->SetTrigger("win");
        Step(2);
        Window()->GameplayAnimator()->SetTrigger("done");
        StepUntilEvent("miniGameClosed", 2);
    }
};

TEST_F(MiniGameTest, AServiceGameScoresTheHeartsUnderTheTimeLeftForItsPassenger) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Desk]");
    Send(customer, "Desk");
    StepUntil([&] { return customer->RequiresHero(); });
    TapOn("Desk");
    StepUntilOpen();
    const int clock = LevelScheduler::levelTime();
    StepSeconds(1.5f);
    EXPECT_EQ(LevelScheduler::levelTime(), clock) << "the clock stands during a mini-game";
    // 1.5 s are 90 frames of 16.67 ms, and the timer takes off 16 for each: 90 * 16 = 1440, which
    // leaves 2560 and not 2500. The tolerance allows for one frame more or less.
    EXPECT_NEAR(Window()->GetTimeLeft(), 4000 - 90 * 16, 20) << "whole milliseconds of each frame";
    const int before = customer->mood->GetnumberOfFilledHearts();
    Win();
    EXPECT_EQ(Game()->FinalScore, 2);
    // A reward from the station itself could come as late as the end of the passenger's work, so
    // the hearts are compared after that.
    StepUntilEvent("customerFinishedWork");
    StepSeconds(0.5f);
    EXPECT_EQ(customer->mood->GetnumberOfFilledHearts(), before + 2) << "and nothing for the station";
    EXPECT_THAT(heard, ElementsAre("aboutToOpenMinigame", "miniGameStarted", "miniGameAboutToClose",
                                   "miniGameFinished", "miniGameClosed"));
    EXPECT_EQ(StartGame().ToString(), "Start game");
    EXPECT_EQ(Resources::Load<HeroService>("Help")->resultGame.ToString(), "Start gameTap");
    EXPECT_EQ(Resources::Load<HeroService>("Help")->GetMaxMoodGain(), 4);
}

TEST_F(MiniGameTest, TheTimerRunsOnlyOnceOpenAndATimeOutScoresNothing) {
    Open();
    MiniGame::Run(Game(), nullptr, false);
    Step();
    EXPECT_EQ(Window()->GetTimeLeft(), 4000) << "nor before the opening";
    StepUntilOpen();
    EXPECT_EQ(Window()->GetTimeLeft(), 4000);
    // Takes more than the 4000 ms there are, and the time left stops at 0 instead of going below
    // it.
    Window()->LooseTime(5);
    EXPECT_EQ(Window()->GetTimeLeft(), 0) << "a wrong move never ends a game by itself";
    EXPECT_THAT(heard, ElementsAre("aboutToOpenMinigame", "miniGameStarted"));
    StepUntilEvent("miniGameClosed", 1);
    EXPECT_EQ(Game()->FinalScore, 0);
    EXPECT_THAT(heard, ElementsAre("aboutToOpenMinigame", "miniGameStarted", "miniGameAboutToClose",
                                   "miniGameFinished", "miniGameClosed"));
}

TEST_F(MiniGameTest, APlayFinishesOnceWhateverEndsIt) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Desk]");
    MiniGame::Run(Game(), customer, false);
    StepUntilOpen();
    Window()->GameplayAnimator()->SetTrigger("win");
    Step(2);
    MiniGameWindow::FinishMiniGame();  // the cheat, during the victory
    // Read between the cheat's finish and the exit from Victory. If that exit scored again, the
    // hearts would rise after this point.
    const int hearts = customer->mood->GetnumberOfFilledHearts();
    Window()->GameplayAnimator()->SetTrigger("done");
    StepUntilEvent("miniGameClosed", 2);
    EXPECT_EQ(std::ranges::count(heard, "miniGameFinished"), 1);
    EXPECT_EQ(customer->mood->GetnumberOfFilledHearts(), hearts);
}

TEST_F(MiniGameTest, AChallengeDrainsItsTimeIntoTheScoreWhileTheClockRuns) {
    Open();
    MiniGame::Run(Game(), nullptr, true);
    StepUntilOpen();
    const int clock = LevelScheduler::levelTime();
    Window()->GameplayAnimator()->SetTrigger("win");
    Step(2);
    Window()->GameplayAnimator()->SetTrigger("done");
    Step(2);
    // Nearly all of the 4000 ms are left, which is above the three thresholds. The score is known
    // already, although the finish has yet to come.
    EXPECT_EQ(Game()->ChallengeScore, 3);
    EXPECT_EQ(std::ranges::count(heard, "miniGameFinished"), 0) << "not before the bar is empty";
    const int score = ScoreSystem::Instance()->GetScore();
    StepUntilEvent("miniGameFinished", 2);
    // A passenger's game would hold the clock; in a challenge it has to move on by more than 500
    // ms.
    EXPECT_GT(LevelScheduler::levelTime(), clock + 500);
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), score + 3);

    // The next launch starts from nothing.
    MiniGame::Run(Game(), nullptr, false);
    // No step is taken after the launch, so Run() itself must clear what the challenge left on the
    // asset.
    EXPECT_EQ(Game()->ChallengeScore, 0);
    EXPECT_FALSE(Game()->isChallenge);
}

TEST_F(MiniGameTest, TheFirstPlayHasATutorialAndNoTimer) {
    Write("Tap/Window.template.yaml", R"(
        template: Interface/Layer
        TapWindow:
          gameplayAnimator: ./Stage
          tutorialTemplate: MiniGames/Framework/Tutorial
          tutorialPosition: ./Tutorial
          tutorialText: GUI_Gesture_Drag
          levelPresets: [{ presets: [Tap/Easy] }]
        children:
          - { name: Tutorial, rect: fill }
          - { name: Stage, Animator: { controller: Tap/Stage } })");
    Open();
    EXPECT_TRUE(Game()->Tutorial());
    MiniGame::Run(Game(), nullptr, false);
    StepUntilOpen();
    EXPECT_TRUE(Window()->IsTutorialShown());
    // Neither 3 s of waiting nor a wrong move costs time in a tutorial play, so the win comes with
    // 4000 ms left and scores 3.
    StepSeconds(3);
    Window()->LooseTime(0.5f);
    EXPECT_EQ(Window()->GetTimeLeft(), 4000);
    Win();
    EXPECT_EQ(Game()->FinalScore, 3);
    EXPECT_FALSE(Game()->Tutorial());

    MiniGame::Run(Game(), nullptr, false);
    StepUntilOpen();
    EXPECT_FALSE(Window()->IsTutorialShown());
}

TEST_F(MiniGameTest, PresetsComeFromTheLevelOrElseTheFirstEntry) {
    Write("Other.yaml", "{ type: LevelBalancing }");
    Write("Tap/Hard.yaml", "{ type: TapPreset, difficulty: hard, gameDuration: 9000 }");
    // The entry for A1, the level's own balancing, stands second. A window that simply took the
    // first entry would play the easy preset and fail the check.
    Write("Tap/Window.template.yaml", R"(
        template: Interface/Layer
        TapWindow:
          levelPresets: [{ balancing: Other, presets: [Tap/Easy] }, { balancing: A1, presets: [Tap/Hard] }])");
    // Has no entry for A1, so the first one has to serve although it belongs to another balancing.
    Write("Tap/Fallback.template.yaml", R"(
        template: Interface/Layer
        TapWindow: { levelPresets: [{ balancing: Other, presets: [Tap/Hard] }] })");
    Write("Tap/Elsewhere.yaml", "{ type: MiniGame, window: Tap/Fallback }");
    Open();
    MiniGame::Run(Game(), nullptr, false);
    EXPECT_EQ(Window()->GetPresetDifficulty(), eMiniGameDifficulty::hard);

    StepUntilOpen();
    Window()->Close();
    StepUntilEvent("miniGameClosed", 1);

    const auto elsewhere = Resources::Load<MiniGame>("Tap/Elsewhere");
    MiniGame::Run(elsewhere, nullptr, false);
    StepUntilOpen();
    EXPECT_EQ(Window()->GetTimeLeft(), 9000);
    // The 9000 ms show that the hard preset is played, but its difficulty isn't taken over when an
    // entry serves as the fallback.
    EXPECT_EQ(Window()->GetPresetDifficulty(), eMiniGameDifficulty::easy) << "kept, as it was";
    EXPECT_THROW(Window()->BaseInit<MiniGamePreset>(elsewhere, nullptr), std::invalid_argument);

    // A preset of another game's class is never played, and the content check says so.
    Write("Tap/Mixed.template.yaml", R"(
        template: Interface/Layer
        TapWindow: { levelPresets: [{ presets: [Tap/Easy] }, { balancing: A1, presets: [Tap/Plain, Tap/Hard] }] })");
    Write("Tap/Mixed.yaml", "{ type: MiniGame, window: Tap/Mixed }");
    // The check works on the window's template and launches nothing. Plain is the one preset of
    // the wrong class among three, so one error is expected.
    Resources::Load<MiniGame>("Tap/Mixed")->GetWindow()->CheckPresets();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Expecting only TapPreset presets in")));
    Game()->GetWindow()->CheckPresets();
    EXPECT_THAT(TakeErrors(), ElementsAre());
    Write("Tap/Bare.template.yaml",
          "{ template: Interface/Layer, TapWindow: { levelPresets: [{ balancing: A1 }] } }");
    Write("Tap/Bare.yaml", "{ type: MiniGame, window: Tap/Bare }");
    Resources::Load<MiniGame>("Tap/Bare")->GetWindow()->CheckPresets();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no first preset")));
}

TEST_F(MiniGameTest, ALuggageCheatNeedsAGameThatTakesLuggage) {
    Open();
    MiniGame::LuggageMinigame(Game(), nullptr);
    Step();
    EXPECT_FALSE(Window());
    EXPECT_THAT(heard, ElementsAre()) << "so pause and tips stay free";

    Write("Tap/Bag.template.yaml", R"(
        template: Interface/Layer
        BagWindow: { levelPresets: [{ presets: [Tap/Easy] }] })");
    Write("Tap/Weigh.yaml", "{ type: MiniGame, window: Tap/Bag }");
    const auto weigh = Resources::Load<MiniGame>("Tap/Weigh");
    // A challenge's leftovers are put on the asset by hand, to show that the cheat's launch clears
    // them as Run() does.
    weigh->isChallenge = true;
    weigh->ChallengeScore = 3;  // from an earlier challenge
    const AssetPtr<Luggage> bag = GameParameters::Get().luggages.at(1);
    MiniGame::LuggageMinigame(weigh, bag);
    // The bag must be on the window as soon as the call returns, before a single step.
    EXPECT_EQ(FindObjectOfType<BagWindow>()->cheatLuggage, bag);
    EXPECT_FALSE(weigh->isChallenge);
    EXPECT_EQ(weigh->ChallengeScore, 0) << "or the score system would count it again";
    StepUntil([] { return !FindObjectOfType<BagWindow>()->IsOpening(); });
    MiniGameWindow::FinishMiniGame();
    StepUntilEvent("miniGameClosed", 2);
    // With this cheat miniGameStarted is heard twice, and each of the other events once.
    EXPECT_THAT(heard, ElementsAre("aboutToOpenMinigame", "miniGameStarted", "miniGameStarted",
                                   "miniGameAboutToClose", "miniGameFinished", "miniGameClosed"));

    // The action is run here without the service it belongs to, and must answer with an error.
    Resources::Load<HeroService>("Help")->resultGame.Execute();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("you can't Execute a StartGame on its own")));
}

}  // namespace
