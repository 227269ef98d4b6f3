/*
 * Plays the luggage-size game in its real window with a simulated pointer, and checks the bag's
 * angle, the score and what is left once the game is over. The fixture writes the preset, window
 * and game as YAML; a full play then seats a passenger, launches the game, taps the loose things
 * away and drags the bag until it stands upright, which has to last about half a second. The
 * events recorded in heard show how often a play finished. The tutorial flag lives on the shared
 * game asset, so it has to be set or cleared before a launch.
 */
#include <cmath>
#include <numbers>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/Maths/AngleExtensions.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/BasePopupDialog.h"
#include "Framework/Sound/MusicManager.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GUI/VorloPointerManager.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/MiniGames/LuggageSize/LuggageSizeMiniGameWindow.h"
#include "Scripts/MiniGames/LuggageSize/ObjectToTap.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Shift/PauseManager.h"
#include "Support/SmallFloorTest.h"

namespace {

using LuggageSizeMiniGame::LuggageSizeMiniGameWindow;
using LuggageSizeMiniGame::ObjectToTap;
using LuggageSizeMiniGame::ObjectToTapManager;
using testing::ElementsAre;
using testing::HasSubstr;

/// The game's own window and bags, with a preset that leans the bag by 30 degrees and puts three of the
/// coral case's four things in play.
class LuggageSizeTest : public SmallFloorTest {
protected:
    // The rotation range is 0.01 degrees wide, so an angle drawn from it is 30 within the tests'
    // tolerance of 0.1. The window extends the game's template and replaces just its presets. With
    // 8000 ms to play and a top threshold of 5000, a quick play earns hearts and an idle one times
    // out within 9 s.
    LuggageSizeTest() {
        Write("Size/Lean.yaml", R"(
            type: LuggageSizeMiniGamePreset
            gameDuration: 8000
            heartsTimes: [1000, 3000, 5000]
            buttonCount: 3
            rotationRanges: [[30, 30.01]])");
        Write("Size/Window.template.yaml", R"(
            template: MiniGames/LuggageSize/Window
            LuggageSizeMiniGameWindow: { levelPresets: [{ presets: [Size/Lean] }] })");
        Write("Size/LuggageSize.yaml", "{ type: MiniGame, window: Size/Window }");
        Write("Size/Plain.yaml", "{ type: Luggage }");
        Record({"miniGameStarted", "miniGameProgress", "miniGameFinished", "miniGameClosed"});
    }

    static AssetPtr<MiniGame> Game() { return Resources::Load<MiniGame>("Size/LuggageSize"); }
    static Ref<LuggageSizeMiniGameWindow> Window() { return FindObjectOfType<LuggageSizeMiniGameWindow>(); }
    static AssetPtr<Luggage> Coral() { return Resources::Load<Luggage>("Locations/CheckIn/Luggage/Coral"); }

    /// A passenger with the coral case, whose game is open, its tutorial seen already.
    Ref<Customer> Play() {
        Open();
        return StartGame();
    }

    // Play() without the Open(), for tests that prepare the floor first or start several games on
    // it. The tutorial is switched off because a first play has no timer and could never time out.
    Ref<Customer> StartGame() {
        const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Desk]");
        customer->SetLuggage(Coral());
        Game()->SetTutorial(false);
        MiniGame::Run(Game(), customer, false);
        StepUntilOpen();
        return customer;
    }

    void StepUntilOpen() {
        StepUntil([] { return Window() && !Window()->IsOpening(); });
    }

    // Counts from -180 instead of 0, so a bag one degree past upright reads about -1 and not 359.
    // The check on std::abs(Lean()) depends on that.
    static float Lean() {
        return AngleExtensions::NormalizeAngleInDegrees(Window()->GetRotationAngle(), -180);
    }

    // Each tap has to take the front thing out of ObjectsToTap(), as the loop asks for the new
    // front every time and ends only when none is left.
    void TapAll() {
        while (Window()->AnyObjectToTap())
            Tap(ScreenCenter(*Window()->ObjectsToTap().front()->GetComponent<RectTransform>()));
        Step(2);
    }

    /// Drags round the bag's middle at that distance in pixels, from one angle to another (degrees,
    /// counter-clockwise from the right), and lets go unless told to hold on.
    void Turn(float from, float to, float radius = 200, bool release = true) {
        const Vector2 center = Window()->GetScreenCenterOfRotation();
        const auto at = [&](float degrees) {
            const float radians = degrees * std::numbers::pi_v<float> / 180;
            return center + radius * Vector2(std::cos(radians), std::sin(radians));
        };
        PressPointer(at(from));
        // About one move per 5 degrees and at least two: 40 to 10 gives 30 / 5 = 6 moves, at 35,
        // 30 and so on down to 10. The product below is a float before it is divided, so the last
        // move lands on the end angle itself.
        const int steps = std::max(2, static_cast<int>(std::abs(to - from) / 5));
        for (int step = 1; step <= steps; ++step) MovePointer(at(from + (to - from) * step / steps));
        if (release) ReleasePointer();
    }

    void CloseDialogs() {
        for (const Ref<Kvo::BasePopupDialog>& dialog : FindObjectsOfType<Kvo::BasePopupDialog>())
            dialog->Close();
        StepSeconds(0.5f);
    }

    /// Seconds until the bag has been accepted.
    float SecondsUntilItFits() {
        // Counted in steps of 0.05 s. A bag that never fits gives up just past 5 s, so the
        // caller's upper limit fails and the test doesn't hang.
        float seconds = 0;
        while (!Window()->IsCompleted()) {
            StepSeconds(0.05f);
            seconds += 0.05f;
            if (seconds > 5) break;
        }
        return seconds;
    }
};

TEST_F(LuggageSizeTest, ATidiedBagTurnedUprightFitsAndScoresForItsPassenger) {
    const Ref<Customer> customer = Play();
    ASSERT_EQ(Window()->ObjectsToTap().size(), 3u);
    EXPECT_FALSE(FindObject("Fourth", Inactive::Include)->IsActiveInHierarchy()) << "one more than in play";
    EXPECT_FALSE(FindObject("FourthGap", Inactive::Include)->IsActiveInHierarchy()) << "and its gap";
    EXPECT_NEAR(Lean(), 30, 0.1);
    const Vector2 middle = ScreenCenter(
        *Window()->LuggageInstance()->GetTransform().Find("Body")->GetComponent<RectTransform>());
    EXPECT_LT(glm::distance(Window()->GetScreenCenterOfRotation(), middle), 1.f)
        << "a finger turns it about the middle of the bag as the player sees it";

    TapAll();
    EXPECT_FALSE(FindObject("First", Inactive::Include)->IsActiveInHierarchy());
    EXPECT_FALSE(FindObject("FirstGap", Inactive::Include)->IsActiveInHierarchy());
    EXPECT_EQ(std::ranges::count(heard, "miniGameProgress"), 3);
    EXPECT_NEAR(Lean(), 30, 0.1) << "tapping turns nothing";

    // Read before the turn, as the hearts come when the game ends. One heart to start with and at
    // most three gained, one per entry of heartsTimes, stay below maxMood 5, so no cap can blur
    // the sum.
    const int before = customer->mood->GetnumberOfFilledHearts();
    Turn(40, 10);
    StepUntilEvent("miniGameClosed", 3);
    EXPECT_GT(Game()->FinalScore, 0);
    EXPECT_EQ(customer->mood->GetnumberOfFilledHearts(), before + Game()->FinalScore);
    EXPECT_EQ(std::ranges::count(heard, "miniGameFinished"), 1);
    EXPECT_FALSE(FindObjectOfType<ObjectToTapManager>()) << "the bag goes with the window";
}

TEST_F(LuggageSizeTest, TheBagTurnsOnlyWithAFingerClearOfItsMiddleAndFitsAfterAnUnbrokenHold) {
    Play();
    TapAll();

    Turn(40, 10, 30);
    StepSeconds(0.5f);
    EXPECT_NEAR(Lean(), 30, 0.1) << "too near the middle to start";
    // Ten degrees at 200 pixels bring the lean from 30 to 20. The finger stays down, and the next
    // 30 degrees at 30 pixels must not count, or the lean would read -10.
    Turn(40, 30, 200, false);
    Turn(30, 0, 30, false);  // comes near the middle while held
    ReleasePointer();
    StepSeconds(0.5f);
    EXPECT_NEAR(Lean(), 20, 0.5) << "nor does it go on there";

    // Upright for 0.3 s, then out of true for a moment: the wait starts over.
    Turn(50, 30);
    StepSeconds(0.3f);
    EXPECT_LT(std::abs(Lean()), 1.f);
    // Takes the bag 10 degrees out of true. Together with the 0.3 s before, the next 0.3 s would
    // pass the half second if the wait simply went on.
    Turn(30, 40);
    StepSeconds(0.3f);
    EXPECT_FALSE(Window()->IsCompleted());
    Turn(40, 30);
    const float held = SecondsUntilItFits();
    // Had the first 0.3 s been kept, 0.2 s would be enough now; a full 0.5 s shows that the count
    // began again at zero.
    EXPECT_GE(held, 0.5f);
    EXPECT_LT(held, 1.f);
}

TEST_F(LuggageSizeTest, ABagLeaningTo359DegreesIsUpright) {
    Play();
    TapAll();
    // One degree from upright the short way round, but 359 away as a plain number, so comparing
    // the raw angle with 0 would refuse this bag.
    Window()->SetRotationAngle(359, 1);
    EXPECT_NEAR(Window()->GetRotationAngle(), 359, 0.01);
    EXPECT_NEAR(SecondsUntilItFits(), 0.5f, 0.1f);
    StepUntilEvent("miniGameClosed", 3);
    EXPECT_NEAR(Window() ? Window()->GetRotationAngle() : 0, 0, 0.01);
}

TEST_F(LuggageSizeTest, ABagPutsAtLeastOneAndAtMostAllOfItsThingsInPlay) {
    Open();
    // The number asked for is kept between 1 and the bag's four things: 0 and -2 give 1, 2 and 4
    // pass unchanged, and 9 gives 4.
    const struct {
        int count;
        std::size_t inPlay;
    } cases[] = {{0, 1}, {-2, 1}, {2, 2}, {4, 4}, {9, 4}};
    for (const auto& [count, inPlay] : cases) {
        const Ref<ObjectToTapManager> bag = Instantiate(
            *Resources::LoadTemplate("MiniGames/LuggageSize/Bags/Coral")->GetComponent<ObjectToTapManager>());
        const std::vector<Ref<ObjectToTap>> playing = bag->SetObjectCount(count);
        ASSERT_EQ(playing.size(), inPlay) << count;
        for (std::size_t index = 0; index < bag->objectsToTap.size(); ++index) {
            const Ref<ObjectToTap>& object = bag->objectsToTap[index];
            EXPECT_EQ(object->GetGameObject().IsActiveSelf(), index < inPlay) << count << " " << index;
            EXPECT_EQ(object->linkedObjects.front()->IsActiveSelf(), index < inPlay) << count << " " << index;
            // The list of things in play has just inPlay entries, so the index test also keeps
            // this line from reading past its end.
            if (index < inPlay) EXPECT_EQ(playing[index], object) << "in the bag's order";
        }
        DestroyImmediate(bag->GetGameObject());
    }
}

// Challenges and the cheats play without a passenger: the window has a bag of its own for them.
TEST_F(LuggageSizeTest, APlayWithoutAPassengerTidiesAndTurnsABagOfItsOwn) {
    Open();
    Game()->SetTutorial(false);
    MiniGame::Run(Game(), nullptr, true);
    StepUntilOpen();
    ASSERT_TRUE(Window()->LuggageInstance());
    EXPECT_EQ(Window()->ObjectsToTap().size(), 3u);
    TapAll();
    Turn(40, 10);
    // Longer than a passenger's play is given, as a challenge drains the time left into the score
    // before it finishes.
    StepUntilEvent("miniGameClosed", 5);
    EXPECT_GT(Game()->ChallengeScore, 0);
}

// Only faulty data brings a game about without a bag; a first play has no timer to end it, so it ends at
// once.
TEST_F(LuggageSizeTest, WithoutABagToShowTheGameSaysSoAndEndsWithNothingOnceOpen) {
    const struct {
        const char* what;
        bool cheat;
        const char* error;
    } cases[] = {
        {"a passenger with no luggage", false, "has no bag for"},
        {"luggage with no look for the game", true, "has no bag of luggage"},
    };
    Open();
    for (const auto& [what, cheat, error] : cases) {
        heard.clear();
        ASSERT_TRUE(Game()->Tutorial()) << what;
        const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Desk]");
        const int hearts = customer->mood->GetnumberOfFilledHearts();
        if (cheat) {
            MiniGame::LuggageMinigame(Game(), Resources::Load<Luggage>("Size/Plain"));
        } else {
            MiniGame::Run(Game(), customer, false);
        }
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(error))) << what;
        ASSERT_TRUE(Window()->IsTutorialShown()) << what << ": so no timer would end it";
        StepUntilEvent("miniGameClosed", 2);
        EXPECT_EQ(Game()->FinalScore, 0) << what;
        EXPECT_EQ(std::ranges::count(heard, "miniGameFinished"), 1) << what;
        EXPECT_EQ(customer->mood->GetnumberOfFilledHearts(), hearts) << what;
        Step();
        EXPECT_FALSE(Window()) << what;
        // Both rounds use the same game asset, so the flag is set again to make the next one a
        // first play too. Dialogs and passenger are cleared away for the same reason.
        Game()->SetTutorial(true);
        CloseDialogs();
        Destroy(customer->GetGameObject());
    }
}

TEST_F(LuggageSizeTest, ATimeOutLeavesTheBagAsItIsAndScoresNothing) {
    Play();
    TapAll();
    // Leaves a lean of 20 degrees, so the bag is never accepted and the 8 s run out.
    Turn(40, 30);
    StepUntilEvent("miniGameFinished", 9);
    EXPECT_EQ(Game()->FinalScore, 0);
    EXPECT_FALSE(Window()->IsCompleted());
    Turn(40, 10);  // too late
    StepUntilEvent("miniGameClosed", 2);
    EXPECT_EQ(std::ranges::count(heard, "miniGameFinished"), 1);
}

TEST_F(LuggageSizeTest, ItsTuneTakesTheFloorsPlaceUnmuffledAndGivesItBack) {
    Open();
    const Ref<Kvo::MusicManager> music = Kvo::MusicManager::Instance();
    const auto floorTune = Resources::Load<Kvo::Music>("Audio/Music/CheckIn");
    music->Play(floorTune, false);
    const auto cutOff = [] { return Resources::Load<AudioMixer>("Audio/Mixer")->GetFloat("Lowpass"); };
    StartGame();
    StepSeconds(0.6f);
    EXPECT_EQ(music->CurrentMusic(), Resources::Load<Kvo::Music>("MiniGames/LuggageSize/Audio/Tune"));

    EXPECT_EQ(cutOff(), MixLevels::openFilter);

    // Nobody plays, so the window closes after the time-out at 8 s; the limit of 12 s covers that
    // and the closing.
    StepUntilEvent("miniGameClosed", 12);
    StepSeconds(0.6f);
    EXPECT_EQ(music->CurrentMusic(), floorTune);
}

TEST_F(LuggageSizeTest, RestartingOrLeavingMidGameLeavesNoWindowBlockPauseOrSound) {
    Open();
    // Restarting comes first because it leaves a running level on which the second round can start
    // its game.
    for (const bool restart : {true, false}) {
        StartGame();
        Tap(ScreenCenter(*Window()->ObjectsToTap().front()->GetComponent<RectTransform>()));
        // The finger is still down on the turning circle when the level goes, and is lifted only
        // afterwards, when the window it pressed may be gone.
        PressPointer(Window()->GetScreenCenterOfRotation() + Vector2(200, 0));
        restart ? LevelScheduler::RestartLevel() : LevelScheduler::StopCurrentLevel();
        ReleasePointer();
        if (restart) StepUntilEvent("startOfShift");
        StepSeconds(2);
        const char* what = restart ? "restarted" : "left";
        EXPECT_FALSE(Window()) << what;
        EXPECT_FALSE(FindObjectOfType<ObjectToTapManager>(Inactive::Include)) << what;
        // The loading screen may still hold the pointer when the level is left; nothing else may.
        EXPECT_FALSE(Kvo::PointerManager::Instance()->IsBlockedBy(~VorloPointerManager::Loading)) << what;
        EXPECT_FALSE(PauseManager::IsPaused()) << what;
        for (const Ref<AudioSource>& source : FindObjectsOfType<AudioSource>()) {
            EXPECT_FALSE(source->IsPlaying() &&
                         source->outputAudioMixerGroup == GameParameters::Get().miniGameAMG)
                << what << " " << source->GetGameObject().Path();
        }
        if (!restart) continue;
        EXPECT_FALSE(LevelScheduler::Instance()->IsInMinigame());
        // A passenger's mini-game holds the level clock, so a clock that moves within half a
        // second shows that the hold was lifted.
        const int clock = LevelScheduler::levelTime();
        StepSeconds(0.5f);
        EXPECT_GT(LevelScheduler::levelTime(), clock) << "the level clock runs again";
    }
}

}  // namespace
