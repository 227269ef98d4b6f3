/*
 * Handles gestures made along a straight line, and taps, with one action class for each kind on
 * the same cursor object. The popup enables the one that fits and leaves the rest disabled. Swipes
 * project the finger onto the line from start to end and work with the fraction found: a single
 * swipe follows it one way, a loop counts strokes back and forth, and a gauge swipe adds up
 * rubbing. Gauges also drain in each update, so their progress can fall.
 */
#include "Scripts/Gestures/SwipeGesture.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Engine/Core/Time.h"

ENGINE_REGISTER(SwipeGesture);
using SingleSwipeGestureAction = SwipeGesture::SingleSwipeGestureAction;
using LoopSwipeGestureAction = SwipeGesture::LoopSwipeGestureAction;
using GaugeSwipeGestureAction = SwipeGesture::GaugeSwipeGestureAction;
using GaugeTouchGestureAction = SwipeGesture::GaugeTouchGestureAction;
ENGINE_REGISTER(SingleSwipeGestureAction);
ENGINE_REGISTER(LoopSwipeGestureAction);
ENGINE_REGISTER(GaugeSwipeGestureAction);
ENGINE_REGISTER(GaugeTouchGestureAction);

namespace {

/// The kind's action on the cursor, made if it has none; the cursor's other swipe actions are off.
template <class Action>
Ref<Action> ActionOn(GameObject& cursor) {
    Ref<Action> action;
    for (const Ref<SwipeGesture::SwipeGestureAction>& other :
         cursor.GetComponents<SwipeGesture::SwipeGestureAction>()) {
        // This disables the action that is about to be returned as well; CreateGestureAction
        // enables it again.
        other->SetEnabled(false);
        // The types must match exactly. The gauge swipe derives from the loop swipe, so a cast
        // alone could return a gauge's action for a loop.
        if (const SwipeGesture::SwipeGestureAction* one = other.Get();
            !action && typeid(*one) == typeid(Action))
            action = other.As<Action>();
    }
    return action ? action : cursor.AddComponent<Action>();
}

}  // namespace

void SwipeGesture::Describe(Schema<SwipeGesture>& schema) {
    schema.Inherit<BaseGesture>()
        .Field("start", &SwipeGesture::start)
        .Field("end", &SwipeGesture::end)
        .Field("arrow", &SwipeGesture::arrow)
        .Field("singleSwipeArrow", &SwipeGesture::singleSwipeArrow)
        .Field("loopSwipeArrow", &SwipeGesture::loopSwipeArrow)
        .Field("initialTouchGaugeProgress", &SwipeGesture::initialTouchGaugeProgress)
        .Field("initialSwipeGaugeProgress", &SwipeGesture::initialSwipeGaugeProgress);
}

void SwipeGesture::CreateGestureAction(const GestureParameters& parameters) {
    GameObject& cursor = cursorImage->GetGameObject();
    Ref<SwipeGestureAction> action;
    switch (parameters.gestureType) {
        case GestureType::SingleSwipe: action = ActionOn<SingleSwipeGestureAction>(cursor); break;
        case GestureType::LoopSwipe: action = ActionOn<LoopSwipeGestureAction>(cursor); break;
        case GestureType::GaugeSwipe: action = ActionOn<GaugeSwipeGestureAction>(cursor); break;
        case GestureType::GaugeTouch: action = ActionOn<GaugeTouchGestureAction>(cursor); break;
        // The circle kinds end here; they belong to another popup class.
        default: throw std::out_of_range(fmt::format("{} is no swipe", ToString(parameters.gestureType)));
    }
    action->InitSwipe(*this, parameters);
    SetAction(action);
    // Enabling comes last, so the action is set up and known to the popup before it runs.
    action->SetEnabled(true);
}

void SwipeGesture::SwipeGestureAction::InitSwipe(SwipeGesture& gesture, const GestureParameters& parameters) {
    BaseInit(gesture, parameters);
    if (gesture.arrow) {
        gesture.arrow->GetGameObject().SetActive(!parameters.IsTouch());
        Transform& arrow = gesture.arrow->GetTransform();
        // The mirroring is in the arrow's own axes, before the turn: a direction of 3 flips it and
        // turns it by 270 degrees, while 0 leaves it as drawn.
        arrow.SetLocalScale({1, parameters.swipeDirection > 0 ? -1 : 1, 1});
        arrow.SetLocalEulerAngles({0, 0, static_cast<float>(parameters.swipeDirection) * 90});
    }
    const Vector3 position = gesture.GetTransform().Position();
    z = position.z;
    // A missing marker is replaced by the popup's own position. With both missing the line has no
    // length, which FingerFraction allows for.
    const Vector3 from = gesture.start ? gesture.start->Position() : position;
    const Vector3 to = gesture.end ? gesture.end->Position() : position;
    startPosition = {from.x, from.y};
    endPosition = {to.x, to.y};
    fingerPosition = startPosition;
    SetHandlePosition(startPosition);
    startToEnd = endPosition - startPosition;
    startToEndSquareMagniture = glm::dot(startToEnd, startToEnd);
}

float SwipeGesture::SwipeGestureAction::FingerFraction() const {
    if (startToEndSquareMagniture <= 0) return 0;
    // This is the projection onto the line, so straying sideways costs nothing. From (0, 0) to
    // (200, 0), a finger at (50, 30) gives 10000 / 40000 = 0.25. The result is below 0 behind the
    // start and above 1 past the end.
    return glm::dot(fingerPosition - startPosition, startToEnd) / startToEndSquareMagniture;
}

Vector3 SwipeGesture::SwipeGestureAction::PointAt3(float fraction) const {
    const Vector2 point = PointAt(fraction);
    return {point.x, point.y, z};
}

void SwipeGesture::SingleSwipeGestureAction::InitSwipe(SwipeGesture& gesture,
                                                       const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    if (gesture.arrow) gesture.arrow->sprite = gesture.singleSwipeArrow;
    arrowFill = gesture.arrowFill;
    // The arrow and cursor must be brought to the starting progress, since they may still show the
    // last gesture's.
    Follow();
}

void SwipeGesture::SingleSwipeGestureAction::OnDragMove() {
    // It never goes back.
    if (const float fraction = FingerFraction(); fraction > Progress()) {
        SetProgress(fraction);
        Follow();
    }
}

void SwipeGesture::SingleSwipeGestureAction::Follow() {
    // Both the fill and the cursor are drawn from Progress(), not from the finger, so they show
    // the progress as it was stored.
    if (arrowFill) arrowFill->SetFillAmount(Progress());
    SetHandlePosition(PointAt(Progress()));
}

void SwipeGesture::SingleSwipeGestureAction::ForceProgress(float delta) {
    SetProgress(Progress() + Time::Delta() * delta);
    Follow();
}

void SwipeGesture::LoopSwipeGestureAction::InitSwipe(SwipeGesture& gesture,
                                                     const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    if (gesture.arrow) gesture.arrow->sprite = gesture.loopSwipeArrow;
    localProgress = 0;
    forward = true;
    arrowFill = gesture.arrowFill;
    if (arrowFill) {
        // Each turn mirrors the arrow, so a gesture that ended on a way back would leave it
        // reversed for this one.
        arrowFill->GetTransform().SetLocalScale(Vector3(1));
        arrowFill->SetFillAmount(0);
    }
    progressType = parameters.animationProgress;
    animator = gesture.gameplayAnimator;
    if (animator) animator->SetFloat("direction", parameters.swipeDirection != 0 ? 1.f : 0.f);
}

// Carries the stroke to the fraction given and decides whether it is over. localProgress keeps the
// furthest point of the current stroke; a stroke ends at the end of the line, or when the finger
// turns back after covering the tolerance's share of it.
void SwipeGesture::LoopSwipeGestureAction::Move(float fraction) {
    const float last = localProgress;
    bool turns = false;
    if (forward) {
        if (fraction >= last) {
            localProgress = std::min(fraction, 1.f);
            turns = localProgress >= 1;
        } else {
            // At a tolerance of 0.8, going to 0.85 and then back to 0.7 ends the stroke at 0.85.
            // Turning back at 0.6 changes nothing, and the stroke waits for the finger to pass 0.6
            // again.
            turns = last >= gameTolerance;
        }
    } else if (fraction < last) {
        localProgress = std::max(fraction, 0.f);
        turns = localProgress <= 0;
    } else {
        // The way back is the mirror image: at a tolerance of 0.8 the finger must have come down
        // to 0.2.
        turns = last <= 1 - gameTolerance;
    }
    if (turns) {
        // Each stroke counts by itself, so there and back makes two.
        owner->SetCountToGo(owner->CountToGo() - 1);
        if (animator) animator->SetFloat("direction", forward ? 1.f : 0.f);
        forward = !forward;
        if (arrowFill) {
            const Vector3 scale = arrowFill->GetTransform().LocalScale();
            // Mirrored, the arrow fills from the other end, to match a stroke in the other
            // direction.
            arrowFill->GetTransform().SetLocalScale({-scale.x, 1, 1});
        }
    }
    if (localProgress != last)
        SetProgress(Progress() + std::abs(last - localProgress) / static_cast<float>(owner->WantedCount()));
    SetHandlePosition(PointAt(localProgress));
    if (arrowFill && owner->CountToGo() == 1)
        arrowFill->SetFillAmount(forward ? localProgress : 1 - localProgress);
}

float SwipeGesture::LoopSwipeGestureAction::AnimProgress() const {
    return progressType == AnimationProgressType::Local ? localProgress : Progress();
}

void SwipeGesture::LoopSwipeGestureAction::ForceProgress(float delta) {
    // The step points the way of the current stroke, so repeated calls run to one end, turn there
    // and come back.
    const float step = Time::Delta() * delta;
    // The stroke's own move, for a rub as well: a rub's one-way push would never count.
    LoopSwipeGestureAction::Move(localProgress + (forward ? step : -step));
}

void SwipeGesture::GaugeSwipeGestureAction::InitSwipe(SwipeGesture& gesture,
                                                      const GestureParameters& parameters) {
    LoopSwipeGestureAction::InitSwipe(gesture, parameters);
    // One stroke is wanted because the loop's rule, which ForceProgress still uses here, divides
    // by this count; progress then grows by the full distance.
    owner->SetWantedCount(1);
    owner->SetCountToGo(1);
    hadForwardProgress = hadBackwardProgress = false;
    decreaseSpeed = parameters.decreaseSpeed;
    // This comes after the base set-up, so the gauge's starting level is what remains.
    SetProgress(gesture.initialSwipeGaugeProgress);
}

// Follows the finger both ways, unlike the loop's rule, and counts no strokes.
void SwipeGesture::GaugeSwipeGestureAction::Move(float fraction) {
    fraction = std::clamp(fraction, 0.f, 1.f);
    const float step = fraction - localProgress;
    if (step > 0) hadForwardProgress = true;
    if (step < 0) hadBackwardProgress = true;
    localProgress = fraction;
    SetHandlePosition(PointAt(localProgress));
    // Only rubbing counts: both ways, not a stroke.
    if (hadForwardProgress && hadBackwardProgress) SetProgress(Progress() + Increase(std::abs(step)));
}

void SwipeGesture::GaugeSwipeGestureAction::Update() {
    if (owner) UpdateGauge(decreaseSpeed);
}

Vector3 SwipeGesture::GaugeSwipeGestureAction::GetAntPos(float f) const {
    // The direction changes every half unit of time: at 0.7 the floor of 1.4 is 1, so the point
    // runs from start to end; at 1.2 it is 2, and it runs back.
    const bool odd = static_cast<long long>(std::floor(Time::Now() * 2)) % 2 == 1;
    return PointAt3(odd ? f : 1 - f);
}

void SwipeGesture::GaugeTouchGestureAction::InitSwipe(SwipeGesture& gesture,
                                                      const GestureParameters& parameters) {
    SwipeGestureAction::InitSwipe(gesture, parameters);
    decreaseSpeed = parameters.decreaseSpeed;
    const Vector3 centre = gesture.GetTransform().Position();
    // The base set-up leaves the cursor at the start of the line; a tap has no line to follow, so
    // it goes to the centre.
    SetHandlePosition({centre.x, centre.y});
    SetProgress(gesture.initialTouchGaugeProgress);
}

void SwipeGesture::GaugeTouchGestureAction::OnPointerClick(const PointerEvent&) {
    // A full gauge takes no more taps, so no new stroke begins after it is filled.
    if (Progress() >= 1) return;
    // Each tap is a stroke of its own, whether or not the finger moved on the way.
    owner->BeginStroke();
    // The curve is read at the current progress, so a tap's gain can depend on how full the gauge
    // is. With no curve a tap adds half the gauge.
    SetProgress(Progress() + (increaseCurve.IsEmpty() ? 0.5f : increaseCurve.Evaluate(Progress())));
    owner->EndStroke();
}

void SwipeGesture::GaugeTouchGestureAction::Update() {
    if (owner) UpdateGauge(decreaseSpeed);
}

void SwipeGesture::GaugeTouchGestureAction::ForceProgress(float delta) {
    // The push goes straight to the progress, past the curve, and opens no stroke.
    SetProgress(Progress() + Time::Delta() * delta);
}
