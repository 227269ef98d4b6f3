#include "Gestures.h"

#include <cmath>
#include <numbers>

#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Scene/Search.h"
#include "Scripts/Gestures/CircleGesture.h"
#include "Scripts/Gestures/SwipeGesture.h"

namespace Playtest {
namespace {

using namespace Engine;

constexpr int framesPerStroke = 14;
constexpr float degreesPerFrame = 6;  // the cursor glides after the finger, which must not outrun it

Vector2 OnScreen(const BaseGesture& gesture, Vector2 world, float z) {
    return WorldToScreenPoint({world.x, world.y, z}, CameraOf(gesture.GetTransform()));
}

/// Round the ring from the cursor, the way it turns, a little further than the loops need; or once round
/// the other way.
void Circle(Hand& hand, const BaseGesture& gesture, const CircleGesture::CircleGestureAction& circle,
            Stroke stroke) {
    const Vector3 cursor = circle.HandlePosition();
    const Vector2 centre = circle.Centre();
    const float from = std::atan2(cursor.y - centre.y, cursor.x - centre.x);
    const bool right = stroke == Stroke::Right;
    const float turns = right ? static_cast<float>(gesture.CountToGo()) + 1 : 1;
    const int frames = static_cast<int>(turns * 360 / degreesPerFrame);
    const float way = (circle.Direction() == 1) == right ? 1.f : -1.f;
    std::vector<Vector2> path;
    for (int frame = 0; frame <= frames; ++frame) {
        const float angle =
            from + way * static_cast<float>(frame) * degreesPerFrame * std::numbers::pi_v<float> / 180;
        path.push_back(OnScreen(gesture, centre + Vector2(std::cos(angle), std::sin(angle)) * circle.Radius(),
                                cursor.z));
    }
    hand.Trace(std::move(path), frames);
}

/// From the cursor to the end that the stroke heads for, and back and forth as often as the gesture counts,
/// or to rub its gauge full.
void Swipe(Hand& hand, const BaseGesture& gesture, const SwipeGesture::SwipeGestureAction& swipe,
           int strokes) {
    const Vector2 start = OnScreen(gesture, swipe.StartPosition(), swipe.Z());
    const Vector2 end = OnScreen(gesture, swipe.EndPosition(), swipe.Z());
    const Vector3 cursor = swipe.HandlePosition();
    // A stroke broken off on its way back must be taken up on its way back.
    const auto* loop = dynamic_cast<const SwipeGesture::LoopSwipeGestureAction*>(&swipe);
    const bool back = loop && !loop->HeadsForEnd();
    std::vector<Vector2> path{OnScreen(gesture, {cursor.x, cursor.y}, cursor.z)};
    for (int stroke = 0; stroke < strokes; ++stroke) path.push_back((stroke % 2 == 0) != back ? end : start);
    hand.Trace(std::move(path), strokes * framesPerStroke);
}

/// From the cursor away from the end, half the arrow's length.
void SwipeBackwards(Hand& hand, const BaseGesture& gesture, const SwipeGesture::SwipeGestureAction& swipe) {
    const Vector3 cursor = swipe.HandlePosition();
    const Vector2 from(cursor.x, cursor.y);
    const Vector2 away = from - (swipe.EndPosition() - swipe.StartPosition()) * 0.5f;
    hand.Trace({OnScreen(gesture, from, cursor.z), OnScreen(gesture, away, cursor.z)}, framesPerStroke);
}

}  // namespace

Ref<BaseGesture> OpenGesture() {
    for (const Ref<BaseGesture>& gesture : FindObjectsOfType<BaseGesture>()) {
        if (!gesture->IsAskedToClose() && !gesture->IsCompleted() && gesture->Action()) return gesture;
    }
    return {};
}

bool DrawGesture(Hand& hand, Stroke stroke, int gapFrames) {
    const Ref<BaseGesture> gesture = OpenGesture();
    if (!gesture) return false;
    // It takes no input while it opens.
    if (gesture->IsOpening() || !hand.IsFree(gapFrames)) return true;
    const bool right = stroke == Stroke::Right;
    const auto& action = *gesture->Action();
    if (const auto* circle = dynamic_cast<const CircleGesture::CircleGestureAction*>(&action)) {
        Circle(hand, *gesture, *circle, stroke);
    } else if (dynamic_cast<const SwipeGesture::GaugeTouchGestureAction*>(&action)) {
        const Vector3 cursor = action.HandlePosition();
        hand.Tap(OnScreen(*gesture, {cursor.x, cursor.y}, cursor.z));
    } else if (dynamic_cast<const SwipeGesture::GaugeSwipeGestureAction*>(&action)) {
        Swipe(hand, *gesture, dynamic_cast<const SwipeGesture::SwipeGestureAction&>(action), right ? 6 : 1);
    } else if (const auto* swipe = dynamic_cast<const SwipeGesture::SwipeGestureAction*>(&action)) {
        right ? Swipe(hand, *gesture, *swipe, gesture->CountToGo()) : SwipeBackwards(hand, *gesture, *swipe);
    }
    return true;
}

}  // namespace Playtest
