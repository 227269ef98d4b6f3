/*
 * Checks that a level can be restarted, or left for the map, while a mini-game is up, with nothing
 * of that game outliving it. The fixture writes its own assets: one station whose service plays
 * gestures and one whose service opens a window that runs for a minute. The test pairs the games
 * with the ways out; for a pair it starts the game, leaves, steps through the loading and expects
 * LeftBehind to return an empty list. The pairs run one after another in a single test, so a later
 * one starts from the state that the earlier one ended in.
 */
#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Time.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/PopupManager/UI_Blocker.h"
#include "Scripts/GUI/PauseMenu.h"
#include "Scripts/GameBar/GameBarUI.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Gestures/BaseGesture.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/MiniGames/Framework/BaseMinigameState.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"
#include "Scripts/Shift/PauseManager.h"
#include "Support/SmallFloorTest.h"

namespace {

/// A mini-game that goes on until it is left: it has a minute, and nothing to win it by.
class StayPreset : public MiniGamePreset {};
// Declared ahead for StayState, whose base takes it as a template argument, while StayWindow in
// turn hands StayState to BaseInit.
class StayWindow;
class StayState : public BaseMinigameState<StayWindow> {};

class StayWindow : public MiniGameWindow {
public:
    const std::type_info& PresetType() const override { return typeid(StayPreset); }
    void InitMiniGameWindow(AssetPtr<MiniGame> game, Ref<Customer> customer) override {
        BaseInit<StayPreset, StayState, StayWindow>(std::move(game), std::move(customer));
    }
};

// The YAML that the fixture writes refers to both types by name, so they have to be registered.
ENGINE_REGISTER(StayPreset);
ENGINE_REGISTER(StayWindow);

/// The small floor with a station for each kind of game that a service can end with. A game of its own
/// adds a row to `games`, and a station whose service plays it.
class LeavingMidGameTest : public SmallFloorTest {
protected:
    struct Game {
        const char* station;
        // Gives an empty Ref until then, which is what StartGameAt polls for.
        std::function<Ref<Kvo::BaseWindow>()> window;  // the game's, once it is up
        bool presses;                                  // the finger is on it as the level goes
        // False leaves out the ways that go through the pause menu.
        bool pausable;
    };

    LeavingMidGameTest() {
        Write("Stay/Stay.yaml", "{ type: StayPreset, gameDuration: 60000 }");
        Write("Stay/Stage.yaml", "{ type: AnimatorController, states: { Play: {} } }");
        Write("Stay/Window.template.yaml", R"(
            template: Interface/Layer
            StayWindow: { gameplayAnimator: ./Stage, levelPresets: [{ balancing: A1, presets: [Stay/Stay] }] }
            children: [{ name: Stage, Animator: { controller: Stay/Stage } }])");
        Write("Stay/Game.yaml", "{ type: MiniGame, window: Stay/Window }");
        Write("Gestures.yaml", R"(
            type: SimpleGame
            gesturesParameters: [{ gestureType: SingleSwipe }, { gestureType: LoopCircle }])");
        // Doubled braces are fmt's escape for single ones. For Bench this writes
        // BenchService.yaml, a Treatment whose gameTemplate is Gestures, and Bench.yaml, which
        // extends Wait and offers [BenchService].
        for (const auto& [station, game] :
             {std::pair{"Bench", "Gestures"}, std::pair{"Booth", "Stay/Game"}}) {
            Write(fmt::format("{}Service.yaml", station), fmt::format(R"(
                type: Treatment
                heroTimedAnimation: {{ clip: People/Clips/Work, duration: 500 }}
                resultGame: {{ gameTemplate: {} }})",
                                                                      game));
            Write(fmt::format("{}.yaml", station),
                  fmt::format("{{ extends: Wait, services: [{}Service] }}", station));
        }
    }

    // The station names have to match those written in the constructor and placed in StartGameAt.
    // A game that sets `presses` must be a BaseGesture, because StartGameAt casts its window to
    // one to find the cursor.
    const std::vector<Game> games = {
        {"Bench", [] { return FirstOpen<BaseGesture>(); }, true, true},
        {"Booth", [] { return FirstOpen<MiniGameWindow>(); }, false, false},
    };

    template <class T>
    static Ref<Kvo::BaseWindow> FirstOpen() {
        // A window that is still opening is not ready for input, and one asked to close is on its
        // way out, so neither counts as the game being up.
        for (const Ref<T>& window : FindObjectsOfType<T>())
            if (!window->IsOpening() && !window->IsAskedToClose()) return window;
        return {};
    }

    /// Sends a passenger to the station and serves it, until its game is up; then puts the finger on the
    /// game if it takes one.
    void StartGameAt(const Game& game) {
        // Once GameStart exists, the level is started through the manifest, and startOfShift has
        // to come before a passenger is seated. Until then the floor is opened directly, with the
        // two stations added to it.
        if (GameStart::HasBeenInstantiated()) {
            LevelsManifest::StartLevel(Level("A1"));
            StepUntilEvent("startOfShift");
            StepSeconds(1);
        } else {
            Open(R"(
                - LevelCustomerList:
                - { name: Bench, template: Place, position: [-6, 6], Station: { parameters: Bench, simpleGamePoint: [0, 2] } }
                - { name: Booth, template: Place, position: [6, 6], Station: { parameters: Booth } })");
        }
        const Ref<Customer> customer = Seat("hearts: 3, orders: [" + std::string(game.station) + "]");
        Send(customer, game.station);
        // The tap has to wait until the passenger asks for the hero, since it is what starts the
        // service and, through it, the game.
        StepUntil([&] { return customer->RequiresHero(); });
        TapOn(game.station);
        StepUntil([&] { return game.window() != nullptr; }, 5);
        if (!game.presses) return;
        const auto& gesture = *game.window().As<BaseGesture>();
        const Vector3 cursor = gesture.cursorImage->GetTransform().Position();
        // The cursor lives in the world of the gesture's own camera, so that camera is the one to
        // turn its position into the screen point that the pointer needs.
        PressPointer(WorldToScreenPoint(cursor, CameraOf(gesture.GetTransform())));
        Step(2);
        // Without this block in place, finding no pointer block after the loading would prove
        // nothing. ASSERT_TRUE returns from the helper, which is why the helper returns void.
        ASSERT_TRUE(Kvo::PointerManager::Instance()->IsBlocked())
            << "the finger on the cursor holds the floor";
    }

    /// Everything that a game may hold on to, as it stands once the next place has loaded.
    static std::vector<std::string> LeftBehind() {
        // Collected as words rather than asserted one by one, so that a failure names all the
        // leftovers together.
        std::vector<std::string> left;
        for (const Ref<Kvo::PopupBaseWindow>& popup : Kvo::PopupManager::Stack())
            if (!popup.As<Kvo::UI_Blocker>()) left.push_back("window " + popup->Name());
        if (!FindObjectsOfType<BaseGesture>().empty()) left.emplace_back("a gesture");
        if (!FindObjectsOfType<MiniGameWindow>().empty()) left.emplace_back("a mini-game");
        // A manager that does not exist counts as nothing left, here and for the scheduler and the
        // bar below.
        if (const Ref<Kvo::PointerManager> pointer = Kvo::PointerManager::Instance();
            pointer && pointer->IsBlocked())
            left.emplace_back("a pointer block");
        if (PauseManager::IsPaused() || Time::Scale() == 0) left.emplace_back("a pause");
        if (const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
            scheduler && scheduler->IsInMinigame())
            left.emplace_back("a stopped clock");
        if (const Ref<GameBarUI> bar = FindObjectOfType<GameBarUI>(); bar && !bar->PauseAllowed())
            left.emplace_back("a locked pause button");
        // Inactive objects are included so that a source on a hidden object is found too. A paused
        // sound counts as well as a playing one, but sounds outside the mini-game mixer group do
        // not.
        for (const Ref<AudioSource>& source : FindObjectsOfType<AudioSource>(Inactive::Include)) {
            if (source->outputAudioMixerGroup == GameParameters::Get().miniGameAMG &&
                (source->IsPlaying() || source->IsPaused()))
                left.push_back("a sound on " + source->Name());
        }
        return left;
    }
};

TEST_F(LeavingMidGameTest, RestartingOrLeavingDuringAGameLeavesNothingOfIt) {
    const struct {
        const char* way;
        bool restarts;
        void (PauseMenu::*button)();  // none: straight away, as the cheats do
    } ways[] = {
        {"restart", true, nullptr},
        {"back to the map", false, nullptr},
        {"try again from the pause menu", true, &PauseMenu::OnTryAgainButtonClicked},
        {"back to the map from the pause menu", false, &PauseMenu::OnGotoMapButtonClicked},
    };
    for (const Game& game : games) {
        for (const auto& [way, restarts, button] : ways) {
            // Bench goes through all four ways and Booth through the first two, which makes six
            // runs.
            if (button && !game.pausable) continue;
            SCOPED_TRACE(fmt::format("{} during the game at {}", way, game.station));
            StartGameAt(game);
            if (button) {
                // The menu needs time to open before its button can be called, and the dialog
                // needs time before it is answered.
                Events().pauseClicked.Invoke();
                StepSeconds(0.5f);
                ASSERT_TRUE(PauseMenu::menu);
                (*PauseMenu::menu.*button)();
                StepSeconds(0.5f);
                // Presses the dialog's second button; at() throws if there are fewer than two.
                PauseMenu::menu->dialog->buttons.at(1)->onClick.Invoke();
            } else if (restarts) {
                LevelScheduler::RestartLevel();
            } else {
                LevelScheduler::StopCurrentLevel();
                LevelsManifest::LoadWorldMap();
            }
            StepThroughLoading();
            StepSeconds(0.5f);
            EXPECT_THAT(LeftBehind(), testing::IsEmpty());
            // The finger stays down through the loading and the check, so a block that hangs on it
            // would show up in LeftBehind. It is lifted here so that the next run can press
            // afresh.
            if (game.presses) ReleasePointer();
            EXPECT_EQ(LevelScheduler::RunningLevel(), restarts ? Level("A1") : nullptr);
        }
    }
}

}  // namespace
