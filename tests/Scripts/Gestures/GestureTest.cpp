/*
 * Draws single gestures with a simulated pointer and checks their progress, sounds and completion.
 * Show writes and plays a game holding one gesture, waits until it has opened and keeps it in the
 * member gesture, so it has to come before the drawing helpers. Those take positions from the
 * gesture's current action, convert them to screen points through the camera that draws it, and
 * move the pointer in small steps. Progress stays with the gesture between strokes, so the order
 * of strokes within a test matters.
 */
#include <numbers>

#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Gestures/CircleGesture.h"
#include "Scripts/Gestures/ISimpleGameDataProvider.h"
#include "Scripts/Gestures/SimpleGame.h"
#include "Scripts/Gestures/SwipeGesture.h"
#include "Support/SmallFloorTest.h"

namespace {

using Kvo::PointerManager;

/// Shows each gesture in the middle of the screen.
struct Middle : ISimpleGameDataProvider {
    void OnStartGame() override {}
    bool OnEndGame(int) override { return false; }
    void OnNewGesture(int, BaseGesture& gesture) override {
        gesture.PlaceAtScreenPoint(Vector2(Screen::Size()) / 2.f);
    }
    Ref<BaseGesture> GetTemplate(GestureType type) override {
        return GameParameters::GetTemplateForGesture(type);
    }
};

/// One gesture of the game's own popups, drawn with the pointer on the small floor.
class GestureTest : public SmallFloorTest {
protected:
    // The floor has to be open before the first Show, as the gestures are played on it.
    GestureTest() { Open(); }

    /// Plays a game of that one gesture, and waits for it to take input.
    Ref<BaseGesture> Show(std::string_view parameters) {
        // A file is loaded once, so each game has one of its own.
        const std::string name = fmt::format("Game{}", ++games);
        Write(name + ".yaml",
              fmt::format("{{ type: SimpleGame, gesturesParameters: [{{ {} }}] }}", parameters));
        SimpleGame::Play(Resources::Load<SimpleGame>(name), std::make_shared<Middle>());
        Ref<BaseGesture> shown;
        // The gesture of an earlier game may still be closing, so those already asked to close are
        // passed over.
        for (const Ref<BaseGesture>& one : FindObjectsOfType<BaseGesture>())
            if (!one->IsAskedToClose()) shown = one;
        // Strokes made during the opening would be lost, so this waits for it to end, with a limit
        // of 2 seconds.
        StepUntil([&] { return !shown->IsOpening(); }, 2);
        gesture = shown;
        return shown;
    }

    Vector2 OnScreen(Vector2 world) const {
        return WorldToScreenPoint({world.x, world.y, 0}, CameraOf(gesture->GetTransform()));
    }
    Vector2 Cursor() const {
        const Vector3 at = gesture->Action()->HandlePosition();
        return OnScreen({at.x, at.y});
    }

    /// Where a swipe's path is at that fraction.
    Vector2 Along(float fraction) const {
        // Casting to a reference throws std::bad_cast if the current gesture is no swipe, so a
        // misuse fails at once.
        const auto& swipe = dynamic_cast<const SwipeGesture::SwipeGestureAction&>(*gesture->Action());
        // Fractions are not limited to the path: 1.2 gives a point beyond its end by a fifth of
        // its length.
        return OnScreen(glm::mix(swipe.StartPosition(), swipe.EndPosition(), fraction));
    }

    /// From the cursor through the fractions of the path, a few frames to each.
    void Swipe(std::initializer_list<float> fractions, bool release = true) {
        // Pressing on the cursor is what takes hold of the gesture; a drag begun elsewhere moves
        // nothing. Without the release, the caller can carry on with the same drag.
        PressPointer(Cursor());
        Vector2 from = Cursor();
        for (const float fraction : fractions) {
            const Vector2 to = Along(fraction);
            for (int i = 1; i <= 6; ++i) MovePointer(glm::mix(from, to, i / 6.f));
            from = to;
        }
        if (release) ReleasePointer();
    }

    /// Round the ring from the cursor, by that many degrees (positive: toward greater angles), at a radius
    /// of that share of the ring's.
    void Turn(float degrees, float radiusShare = 1) {
        const auto& circle = dynamic_cast<const CircleGesture::CircleGestureAction&>(*gesture->Action());
        const Vector3 cursor = circle.HandlePosition();
        // The turn starts from the cursor's present angle, so successive turns add up.
        const float from = std::atan2(cursor.y - circle.Centre().y, cursor.x - circle.Centre().x);
        const auto at = [&](float angle) {
            return OnScreen(circle.Centre() +
                            Vector2(std::cos(angle), std::sin(angle)) * circle.Radius() * radiusShare);
        };
        // Pressed on the cursor even when the path lies off the ring, so a refused turn is refused
        // for its path and not for where it began.
        PressPointer(Cursor());
        // One move for every 5 degrees, so -320 makes 64 moves. A turn of less than 5 degrees
        // makes none, and is just a press and release.
        const int steps = static_cast<int>(std::abs(degrees) / 5);
        for (int i = 1; i <= steps; ++i)
            MovePointer(at(from + degrees / steps * i * std::numbers::pi_v<float> / 180));
        ReleasePointer();
    }

    /// A completed gesture closes, and is gone once it has.
    bool Done() const { return !gesture || gesture->IsCompleted(); }

    Ref<BaseGesture> gesture;
    int games = 0;
};

TEST_F(GestureTest, ASwipeGoesOnlyForwardAndCompletesFromItsTolerance) {
    Show("gestureType: SingleSwipe");
    Swipe({0.5f});
    EXPECT_NEAR(gesture->TotalProgress(), 0.5f, 0.02f);
    Swipe({0.2f});
    EXPECT_NEAR(gesture->TotalProgress(), 0.5f, 0.02f) << "never back";
    const Vector2 away = Cursor() + Vector2(0, 120);
    // The same direction and length as the path, but beginning 120 pixels off the cursor.
    Drag(away, away + (Along(1) - Along(0)));
    EXPECT_NEAR(gesture->TotalProgress(), 0.5f, 0.02f) << "nor for a finger that is not on the cursor";
    // 0.78 falls short and 0.85 is enough, so the tolerance begins somewhere between them.
    Swipe({0.78f});
    EXPECT_FALSE(Done());
    Swipe({0.85f});
    Step();
    EXPECT_TRUE(Done());

    Show("gestureType: SingleSwipe");
    Swipe({0.5f}, false);
    EXPECT_TRUE(PointerManager::Instance()->IsBlockedBy(PointerManager::BaseGesture))
        << "the floor takes no drag";
    // Goes on with the drag still held, past the end to 1.2, to show that completion does not wait
    // for the release.
    for (int i = 1; i <= 6; ++i) MovePointer(glm::mix(Along(0.5f), Along(1.2f), i / 6.f));
    EXPECT_TRUE(Done()) << "at the end, under the finger";
    ReleasePointer();
    Step();
    EXPECT_FALSE(PointerManager::Instance()->IsBlockedBy(PointerManager::BaseGesture));
}

TEST_F(GestureTest, EachStrokeIsHeardAsRightOrWrong) {
    using testing::Contains;
    using testing::Not;
    const std::string right = "Stroke";
    const std::string wrong = "Miss";
    Show("gestureType: SingleSwipe");
    Swipe({0.3f});
    // The clips are read a frame after the stroke.
    Step();
    EXPECT_THAT(PlayingClips(), Contains(right));
    // Lets the clip end, so that the next check cannot find it still playing.
    StepSeconds(0.5f);
    Swipe({0.1f});
    Step();
    EXPECT_THAT(PlayingClips(), Contains(wrong)) << "backward, it gains nothing";
    EXPECT_THAT(PlayingClips(), Not(Contains(right)));
    StepSeconds(0.5f);
    Swipe({0.9f});
    Step();
    EXPECT_TRUE(Done());
    EXPECT_THAT(PlayingClips(), Contains("Done")) << "the last stroke too, as the end of its game";
    EXPECT_THAT(PlayingClips(), Not(Contains(right)));

    StepSeconds(0.5f);
    Show("gestureType: GaugeTouch");
    StepSeconds(0.5f);
    Tap(Cursor());
    Step();
    EXPECT_THAT(PlayingClips(), Contains(right)) << "a tap counts on its click, after the finger has lifted";
}

TEST_F(GestureTest, ABackAndForthCountsWhereTheFingerTurnsLateEnough) {
    Show("gestureType: LoopSwipe, repeatCount: 2");
    EXPECT_EQ(gesture->CountToGo(), 2);
    // The pointer stays down, since both turns have to belong to one drag.
    Swipe({0.85f, 0.1f}, false);
    EXPECT_EQ(gesture->CountToGo(), 1) << "0.85 is past the tolerance";
    // The finger has to set off forward again before the turn at 0.1 can be seen as a turn.
    for (int i = 1; i <= 6; ++i) MovePointer(glm::mix(Along(0.1f), Along(0.5f), i / 6.f));
    ReleasePointer();
    Step();
    EXPECT_TRUE(Done()) << "and 0.1 is within it of the start";
}

TEST_F(GestureTest, ACircleTurnsOnlyTheWantedWayAndOnItsRing) {
    // The cursor starts at 90 degrees and the wanted way is toward smaller angles, which is why
    // the positive turn gains nothing.
    Show("gestureType: LoopCircle, repeatCount: 1, startAngle: 90");
    Turn(90);
    EXPECT_EQ(gesture->TotalProgress(), 0) << "the wrong way";
    Turn(-90, 0.5f);
    EXPECT_EQ(gesture->TotalProgress(), 0) << "inside the ring";
    Turn(-90, 1.6f);
    EXPECT_EQ(gesture->TotalProgress(), 0) << "outside it";
    // 320 of the 360 degrees are enough, so the circle too has a tolerance.
    Turn(-320);
    Step();
    EXPECT_TRUE(Done());
}

TEST_F(GestureTest, GaugesStartPartFullAndFillOnlyByRubbingOrTapping) {
    // With no draining, progress changes through input alone and can be compared exactly.
    Show("gestureType: GaugeTouch, decreaseSpeed: 0");
    EXPECT_EQ(gesture->TotalProgress(), 0.25f) << "the opening leaves it";
    Tap(Cursor());
    EXPECT_FALSE(Done());
    Tap(Cursor());
    Step();
    EXPECT_TRUE(Done());

    Show("gestureType: GaugeSwipe, decreaseSpeed: 0");
    EXPECT_EQ(gesture->TotalProgress(), 0.25f);
    Swipe({0.5f, 0.9f});
    EXPECT_EQ(gesture->TotalProgress(), 0.25f) << "a stroke one way is no rub";
    // Down to 0.2 and back to 0.9 changes direction, which makes it a rub; 0.5 and then 0.9 ran
    // one way.
    Swipe({0.2f, 0.9f});
    Step();
    EXPECT_TRUE(Done());
}

TEST_F(GestureTest, AGestureLeftStuckAfterADragFinishesItself) {
    Show("gestureType: GaugeCircle, startAngle: 90, autoFinishWhenStuck: true");
    StepSeconds(3);
    EXPECT_FALSE(Done()) << "not before it has been touched";
    Turn(-20);
    // The gauge does not finish itself as soon as it is let go; 1.5 seconds later it is still
    // open.
    StepSeconds(1.5f);
    EXPECT_FALSE(Done());
    StepUntil([&] { return Done(); }, 5);

    // A new drag stops the push, and the gauge drains again.
    Show("gestureType: GaugeCircle, startAngle: 90, autoFinishWhenStuck: true");
    Turn(-20);
    StepSeconds(2.4f);
    PressPointer(Cursor());
    // One pixel is enough to count as a drag and stop the push.
    MovePointer(Cursor() + Vector2(1, 0));
    const float pushed = gesture->TotalProgress();
    StepSeconds(0.3f);
    EXPECT_LT(gesture->TotalProgress(), pushed);
    ReleasePointer();

    Show("gestureType: GaugeSwipe, autoFinishWhenStuck: true");
    Swipe({0.3f});
    StepUntil([&] { return Done(); }, 6);
}

TEST_F(GestureTest, APauseHidesTheGestureAndAResumeShowsIt) {
    Show("gestureType: SingleSwipe");
    Swipe({0.4f});
    Events().pauseChanged.Invoke(true);
    EXPECT_FALSE(gesture->IsVisible());
    Events().pauseChanged.Invoke(false);
    EXPECT_TRUE(gesture->IsVisible());
    EXPECT_NEAR(gesture->TotalProgress(), 0.4f, 0.02f);
}

TEST_F(GestureTest, ASwipeCannotBeACircle) {
    // Opened straight from its template, without a game, so that the wrong parameters can be
    // handed to it directly.
    const Ref<BaseGesture> swipe =
        Kvo::PopupManager::PopWindow(GameParameters::GetTemplateForGesture(GestureType::SingleSwipe), true);
    GestureParameters circle;
    circle.gestureType = GestureType::LoopCircle;
    EXPECT_THROW(swipe->InitWithParams(circle), std::out_of_range);
}

}  // namespace
