/*
 * Follows whole gesture games from their start to their end, both at a station with a customer and
 * with a bare host. The fixture's Bench plays the game Three at the end of its service; other
 * tests write games of their own and start them through SimpleGame::Play or StartGameWithClient.
 * Host logs the runner's calls in order, while the game's events land in heard, which is recorded
 * from the constructor on. FinishSimpleGame stands in for drawing, so no pointer strokes are
 * needed.
 */
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Rendering/Screen.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Gestures/CircleGesture.h"
#include "Scripts/Gestures/ISimpleGameDataProvider.h"
#include "Scripts/Gestures/SimpleGame.h"
#include "Scripts/Gestures/SimpleGameRunner.h"
#include "Scripts/Gestures/SwipeGesture.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;

/// A host that notes what the runner tells it, and shows each gesture in the middle of the screen.
struct Host : ISimpleGameDataProvider {
    void OnStartGame() override { calls.emplace_back("start"); }
    bool OnEndGame(int deadline) override {
        // The deadline is kept in the text so that a test can compare it with the level time plus
        // the game's quick time.
        calls.push_back(fmt::format("end {}", deadline));
        return false;
    }
    void OnNewGesture(int index, BaseGesture& gesture) override {
        calls.push_back(fmt::format("gesture {}", index));
        gesture.PlaceAtScreenPoint(Vector2(Screen::Size()) / 2.f);
    }
    Ref<BaseGesture> GetTemplate(GestureType type) override {
        return GameParameters::GetTemplateForGesture(type);
    }

    std::vector<std::string> calls;
};

/// The small floor, with a Bench whose service ends with a gesture game, shown at two points in turn.
class SimpleGameTest : public SmallFloorTest {
protected:
    SimpleGameTest() {
        Write("Play.yaml", R"(
            type: Treatment
            heroTimedAnimation: { clip: People/Clips/Work, duration: 500 }
            resultGame: { gameTemplate: Games/Three })");
        // Takes the rest of its settings from Wait and replaces the services with Play alone.
        Write("Bench.yaml", "{ extends: Wait, services: [Play] }");
        WriteGame("Three", 4000,
                  "[{ gestureType: SingleSwipe }, { gestureType: GaugeTouch }, { gestureType: LoopCircle }]");
        Record({"simpleGameStarted", "simpleGameFinished", "quickAction"});
    }

    // The quick time is added to the level time to get the deadline, so it is in the same unit.
    void WriteGame(std::string_view name, int quickActionTime, std::string_view gestures) {
        Write(fmt::format("Games/{}.yaml", name),
              fmt::format("{{ type: SimpleGame, quickActionTime: {}, gesturesParameters: {} }}",
                          quickActionTime, gestures));
    }

    void OpenFloor() {
        Open(R"(
            - LevelCustomerList:
            - { name: Bench, template: Place, position: [-6, 6], Station: { parameters: Bench, simpleGamePoint: [[0, 2], [3, 2]] } })");
    }

    static AssetPtr<SimpleGame> Game(std::string_view name) {
        return Resources::Load<SimpleGame>(fmt::format("Games/{}", name));
    }

    // Passes over gestures that are closing, which can still exist beside the next one. Empty when
    // none is open, so it can also be polled until the first appears.
    static Ref<BaseGesture> Shown() {
        for (const Ref<BaseGesture>& gesture : FindObjectsOfType<BaseGesture>())
            if (!gesture->IsAskedToClose()) return gesture;
        return {};
    }
};

TEST_F(SimpleGameTest, AStationGameShowsItsGesturesInTurnAndAQuickEndEarnsAHeart) {
    OpenFloor();
    const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Bench]");
    Send(customer, "Bench");
    StepUntil([&] { return customer->RequiresHero(); });
    // Read before the game starts, so that the gain at the end covers both the quick finish and
    // the station's own heart.
    const int hearts = customer->mood->GetnumberOfFilledHearts();
    TapOn("Bench");
    StepUntil([] { return Shown() != nullptr; }, 3);
    EXPECT_THAT(heard, ElementsAre("simpleGameStarted"));
    EXPECT_TRUE(FindObject("SG_Three"));

    const Camera& camera = *Camera::Main();
    const Vector3 bench = FindObject("Bench")->GetTransform().Position();
    std::vector<float> shownAt;
    for (int gesture = 0; gesture < 3; ++gesture) {
        const Ref<BaseGesture> shown = Shown();
        ASSERT_TRUE(shown);
        // Noted before the gesture is finished, while it is still the one shown.
        shownAt.push_back(
            WorldToScreenPoint(shown->GetTransform().Position(), CameraOf(shown->GetTransform())).x);
        Step(3);
        // Finishes the gesture on show, not the whole game, so three gestures need three calls.
        SimpleGame::FinishSimpleGame();
        Step();
    }
    // The station's points are offsets from the Bench. Bench and gesture may be drawn by different
    // cameras, so they are compared as screen positions.
    const float first = camera.WorldToScreenPoint(bench + Vector3(0, 2, 0)).x;
    const float second = camera.WorldToScreenPoint(bench + Vector3(3, 2, 0)).x;
    // Three gestures share two points, so the third is back at the first.
    EXPECT_THAT(shownAt, ElementsAre(testing::FloatNear(first, 1), testing::FloatNear(second, 1),
                                     testing::FloatNear(first, 1)));
    EXPECT_THAT(heard, ElementsAre("simpleGameStarted", "quickAction", "simpleGameFinished"));
    StepUntilEvent("customerFinishedWork");
    EXPECT_THAT(TakeWarnings(), testing::Each(testing::Not(testing::HasSubstr("not on top of the stack"))))
        << "each gesture leaves the stack as it closes, under the next";
    EXPECT_EQ(customer->mood->GetnumberOfFilledHearts(), hearts + 2) << "one quick, one for the station";
}

TEST_F(SimpleGameTest, AnEmptyGameEndsAtOnceAndIsQuickUnlessItHasNoTimeAtAll) {
    WriteGame("Empty", 4000, "[]");
    WriteGame("Instant", 0, "[]");
    OpenFloor();
    for (const char* name : {"Empty", "Instant"}) {
        auto host = std::make_shared<Host>();
        // With no gestures to wait for, the host hears both start and end before Play returns,
        // without a frame being stepped.
        SimpleGame::Play(Game(name), host);
        // No frame has passed since Play, so the level time is still the one the deadline was
        // reckoned from.
        const int deadline = LevelScheduler::levelTime() + Game(name)->quickActionTime;
        EXPECT_THAT(host->calls, ElementsAre("start", fmt::format("end {}", deadline))) << name;
    }
    // A customer's provider: only the first is before its deadline.
    const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Bench]");
    for (const char* name : {"Empty", "Instant"}) {
        const int hearts = customer->mood->GetnumberOfFilledHearts();
        // A null game must do nothing. The hearts were read before this call, so one given here
        // would spoil the difference below.
        StartGameWithClient{.gameToStart = nullptr, .customer = customer}.Execute();
        StartGame start;
        start.gameTemplate = Game(name);
        StartGameWithClient{.gameToStart = &start, .customer = customer}.Execute();
        // For Instant the deadline is the very moment of the end, and being level with it is not
        // quick.
        EXPECT_EQ(customer->mood->GetnumberOfFilledHearts() - hearts, name == std::string("Empty") ? 1 : 0)
            << name;
    }
    // The games played with Host add none, so this one comes from the customer's Empty game.
    EXPECT_EQ(std::ranges::count(heard, "quickAction"), 1);
}

TEST_F(SimpleGameTest, ItsEndSoundsOnceAsTheHeartForAQuickOneOrAsTheGameDone) {
    // The two games differ in their quick time alone: 4000 leaves room to be quick, 0 leaves none.
    for (const auto& [name, time] : {std::pair{"Quick", 4000}, {"Slow", 0}})
        WriteGame(name, time, "[{ gestureType: GaugeTouch }, { gestureType: GaugeTouch }]");
    OpenFloor();
    const Ref<Customer> customer = Seat("hearts: 1, maxMood: 5, orders: [Bench]");
    Send(customer, "Bench");
    StepUntil([&] { return customer->RequiresHero(); });
    // What sounds of a gesture's last stroke, the game's end and the heart for a quick one.
    const auto ending = [] {
        std::vector<std::string> clips;
        // Keeps just the three clips in question, as the floor may be playing others.
        for (const std::string& clip : PlayingClips())
            if (clip == "Stroke" || clip == "Done" || clip == "Bonus") clips.push_back(clip);
        return clips;
    };
    for (const auto& [name, end] : {std::pair{"Quick", "Bonus"}, {"Slow", "Done"}}) {
        StartGame start;
        start.gameTemplate = Game(name);
        StartGameWithClient{.gameToStart = &start, .customer = customer}.Execute();
        std::vector<std::vector<std::string>> sounded;
        for (int gesture = 0; gesture < 2; ++gesture) {
            // Lets the clips of the stroke before fade out of the list and the next gesture come
            // up.
            StepSeconds(1);
            SimpleGame::FinishSimpleGame();
            // Read straight after the finish, with no frame between.
            sounded.push_back(ending());
        }
        // The first gesture sounds as a stroke. The second, which ends the game, is heard once, as
        // the bonus or as the game done, with no stroke beside it.
        EXPECT_THAT(sounded, ElementsAre(ElementsAre("Stroke"), ElementsAre(end))) << name;
    }
}

TEST_F(SimpleGameTest, LeavingTheLevelEndsTheGameWithoutAWord) {
    OpenFloor();
    auto host = std::make_shared<Host>();
    // This Ref does not keep the runner alive, so it can show below that the runner was destroyed.
    const Ref<SimpleGameRunner> runner = SimpleGame::Play(Game("Three"), host);
    Step(2);
    const Ref<BaseGesture> gesture = Shown();
    ASSERT_TRUE(gesture);
    Events().onClearLevel.Invoke();
    Step();
    EXPECT_FALSE(runner);
    EXPECT_FALSE(gesture);
    // Without an "end" call the host has no chance to reward anything, and no simpleGameFinished
    // event follows either.
    EXPECT_THAT(host->calls, ElementsAre("start", "gesture 0"));
    EXPECT_THAT(heard, ElementsAre("simpleGameStarted"));
}

}  // namespace
