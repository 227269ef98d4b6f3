/*
 * Turns the finger's movement round a centre into progress, either towards a number of loops or
 * into a gauge that runs down. The popup's class puts one action on the cursor object and sets it
 * up anew for each gesture. A drag changes only the angle the cursor should have and the progress;
 * the fixed step then glides the cursor to that angle and, for a gauge, drains it. Angles are in
 * radians and are compared through Wrapped, so that crossing from pi to -pi is no jump.
 */
#include "Scripts/Gestures/CircleGesture.h"

#include <cmath>
#include <numbers>

#include "Engine/Core/Time.h"
#include "Framework/Maths/AngleExtensions.h"

namespace {

constexpr float PI2 = 2 * std::numbers::pi_v<float>;

/// The angle brought into [-pi, pi] by whole turns.
float Wrapped(float angle) {
    return AngleExtensions::NormalizeAngleInRadians(angle, -std::numbers::pi_v<float>);
}

/// Turns the vector toward the other by the share t of the angle between them, as it grows or shrinks to
/// the other's length.
Vector2 Slerp(Vector2 from, Vector2 to, float t) {
    const float fromLength = glm::length(from);
    const float toLength = glm::length(to);
    // A vector this short has no usable angle, so the blend goes straight instead of round.
    if (fromLength < 1e-5f || toLength < 1e-5f) return from + (to - from) * t;
    const float fromAngle = std::atan2(from.y, from.x);
    // The wrapped difference takes the short way round. From 170 to -170 degrees the plain
    // difference is -340; wrapped it is 20, so half way is 180 and not 0.
    const float angle = fromAngle + Wrapped(std::atan2(to.y, to.x) - fromAngle) * t;
    const float length = fromLength + (toLength - fromLength) * t;
    return {std::cos(angle) * length, std::sin(angle) * length};
}

}  // namespace

ENGINE_REGISTER(CircleGesture);
using CircleGestureAction = CircleGesture::CircleGestureAction;
ENGINE_REGISTER(CircleGestureAction);

void CircleGesture::Describe(Schema<CircleGesture>& schema) {
    schema.Inherit<BaseGesture>()
        .Field("toleranceMinRadius", &CircleGesture::toleranceMinRadius)
        .Field("toleranceMaxRadius", &CircleGesture::toleranceMaxRadius)
        .Field("cursorSpeed", &CircleGesture::cursorSpeed)
        .Field("initialGaugeProgressForSwipe", &CircleGesture::initialGaugeProgressForSwipe);
}

void CircleGesture::CreateGestureAction(const GestureParameters& parameters) {
    GameObject& cursor = cursorImage->GetGameObject();
    Ref<CircleGestureAction> action = cursor.GetComponent<CircleGestureAction>();
    // The action stays on the cursor between gestures, so InitCircle must set again whatever the
    // last one left.
    if (!action) action = cursor.AddComponent<CircleGestureAction>();
    action->InitCircle(*this, parameters);
    SetAction(action);
}

void CircleGesture::CircleGestureAction::InitCircle(CircleGesture& gesture,
                                                    const GestureParameters& parameters) {
    BaseInit(gesture, parameters);
    const Vector3 centre = gesture.GetTransform().Position();
    centerPosition = {centre.x, centre.y};
    z = centre.z;
    const Vector3 cursor = HandlePosition();
    // The radius is read from where the cursor stands, so this must come before SetHandlePosition
    // moves it below.
    radius = glm::length(Vector2(cursor.x, cursor.y) - centerPosition);
    minRadius = gesture.toleranceMinRadius * radius;
    maxRadius = gesture.toleranceMaxRadius * radius;

    startAngle = static_cast<float>(parameters.startAngle) * 0.017453292f;
    // 270 degrees becomes about 4.71 and then -1.57, within the range atan2 gives. One turn at
    // most is taken off.
    if (startAngle > std::numbers::pi_v<float>) startAngle -= PI2;
    cursorAngle = startAngle;
    SetHandlePosition(OnCircle(cursorAngle));

    if (gesture.gameplayAnimator)
        gesture.gameplayAnimator->SetFloat("direction", parameters.circleDirection != 0 ? 0.f : 1.f);
    direction = parameters.circleDirection;

    isGauge = parameters.gestureType == GestureType::GaugeCircle;
    cursorSpeed = gesture.cursorSpeed;
    decreaseSpeed = isGauge ? parameters.decreaseSpeed : 0;
    localProgress = 0;
    progressType = parameters.animationProgress;
    if (isGauge) SetProgress(gesture.initialGaugeProgressForSwipe);
    circleFill = gesture.arrowFill;
    if (circleFill) {
        // The ring fills from under the cursor, the way that it turns.
        const float fromTop = std::fmod(90.f - static_cast<float>(parameters.startAngle), 360.f);
        circleFill->fillOrigin = fromTop < 0 ? fromTop + 360 : fromTop;
        circleFill->fill = direction == 1 ? Image::Fill::CounterClockwise : Image::Fill::Clockwise;
    }
    UpdateFill();
}

Vector2 CircleGesture::CircleGestureAction::OnCircle(float angle) const {
    return centerPosition + Vector2(std::cos(angle), std::sin(angle)) * radius;
}

bool CircleGesture::CircleGestureAction::IsFingerInPositionToDrag() const {
    const float distance = glm::length(fingerPosition - centerPosition);
    // With a radius of 100 and tolerances of 0.8 and 1.4, the finger must be 80 to 140 from the
    // centre, and pass the base class's test too.
    return distance >= minRadius && distance <= maxRadius && GestureAction::IsFingerInPositionToDrag();
}

void CircleGesture::CircleGestureAction::OnDragMove() {
    Vector2 toFinger = fingerPosition - centerPosition;
    const float length = glm::length(toFinger);
    // At the very centre there is no direction; the zero vector avoids a division by zero and
    // gives angle 0.
    toFinger = length < 0.00001f ? Vector2() : toFinger / length;
    fingerAngle = std::atan2(toFinger.y, toFinger.x);
    fingerPosition = centerPosition + toFinger * radius;
    // A step of more than half a turn reads as a turn the other way, since only the short way is
    // seen.
    const float turn = Wrapped(fingerAngle - cursorAngle);
    if ((direction == 1 && turn > 0) || (direction == 0 && turn < 0)) {
        AddProgress(std::abs(turn) / PI2);
        // The angle moves only with a turn that counts. A finger that goes back 10 degrees and
        // forward again gains nothing until it passes the furthest point it had reached.
        cursorAngle = fingerAngle;
    }
    UpdateFill();
}

void CircleGesture::CircleGestureAction::AddProgress(float turns) {
    if (isGauge) return SetProgress(Progress() + Increase(turns));
    AddProgressForSwipe(turns);
}

void CircleGesture::CircleGestureAction::AddProgressForSwipe(float turns) {
    localProgress += turns;
    // A loop counts once the tolerance's share of a turn is drawn.
    if (localProgress > gameTolerance) {
        // The overshoot is kept for the next loop: at a tolerance of 0.8, 0.78 plus 0.05 counts a
        // loop and leaves 0.03. One call counts one loop at most.
        localProgress -= gameTolerance;
        owner->SetCountToGo(owner->CountToGo() - 1);
    }
    // The total is in whole turns, not counted loops. Three loops at a tolerance of 0.8 are
    // counted after 2.4 turns, when the total has grown by 0.8.
    SetProgress(Progress() + turns / static_cast<float>(owner->WantedCount()));
}

void CircleGesture::CircleGestureAction::UpdateFill() {
    // The ring fills during the last loop only; before that its fill is left alone.
    if (circleFill && owner->CountToGo() == 1) circleFill->SetFillAmount(localProgress);
}

void CircleGesture::CircleGestureAction::FixedUpdate() {
    if (!owner) return;
    const Vector3 cursor = HandlePosition();
    const Vector2 offset = Vector2(cursor.x, cursor.y) - centerPosition;
    const Vector2 wanted = Vector2(std::cos(cursorAngle), std::sin(cursorAngle)) * radius;
    // The blend goes round the circle instead of cutting across it, and covers a share of what is
    // left: at 0.01, a gap of 90 degrees closes by 0.9 in this step and by less in the next.
    SetHandlePosition(centerPosition + Slerp(offset, wanted, cursorSpeed));
    if (isGauge) UpdateGauge(decreaseSpeed);
}

float CircleGesture::CircleGestureAction::AnimProgress() const {
    return progressType == AnimationProgressType::Local ? localProgress : Progress();
}

Vector3 CircleGesture::CircleGestureAction::GetAntPos(float f) const {
    // f from 0 to 1 makes one round from the start, the way the gesture is drawn. With direction 1
    // and a start of 0, 0.25 is the top of the circle.
    const Vector2 point = OnCircle(startAngle + (direction == 1 ? f : -f) * PI2);
    return {point.x, point.y, z};
}

void CircleGesture::CircleGestureAction::ForceProgress(float delta) {
    // delta is a rate, scaled by the frame's time, and goes through the same rules as a drag, so
    // loops are counted here too.
    AddProgress(Time::Delta() * delta);
    // The cursor's angle goes too, or its glide would pull it back.
    cursorAngle = startAngle + localProgress * (direction == 1 ? PI2 : -PI2);
    SetHandlePosition(OnCircle(cursorAngle));
    UpdateFill();
}
