/*
 * Scrolls the content by moving its anchored position, from which the offset is worked out at each
 * read rather than stored. Drag and wheel events set the offset at once, while LateUpdate turns a
 * drag's movement into velocity or, without a drag, lets that velocity carry the content on. It
 * then reports the normalized position if that has changed.
 */
#include "Engine/Interface/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Time.h"
#include "Engine/Interface/Layout.h"
#include "Engine/Interface/ScreenSpace.h"

namespace Engine {
namespace {

constexpr float approachRate = 10;  // per second
constexpr float trackingRate = 20;  // how quickly the velocity follows a drag's
constexpr float brakingRate = 30;   // of a fling that has run past an end
constexpr float closeEnough = 0.1f;
constexpr float slowestFling = 2;

/// How far the content gives when pulled `excess` past an end: less and less, and never the view's length.
float Stretch(float excess, float viewLength) {
    // The give starts at 0.55 of the pull and falls off: 100 past the end of a view 200 long gives
    // 55 * 200 / 255, about 43.
    const float pull = excess * 0.55f;
    return viewLength > 0 ? pull * viewLength / (std::abs(pull) + viewLength) : 0;
}

}  // namespace

ENGINE_REGISTER(ScrollRect);

void ScrollRect::Describe(Schema<ScrollRect>& schema) {
    schema.Field("content", &ScrollRect::content)
        .Field("direction", &ScrollRect::direction)
        .Field("elastic", &ScrollRect::elastic)
        .Field("decelerationRate", &ScrollRect::decelerationRate)
        .Field("wheelStep", &ScrollRect::wheelStep)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Method("SetNormalizedPosition", &ScrollRect::SetNormalizedPosition);
}

float ScrollRect::NormalizedPosition() const {
    if (Range() == 0) return 0;
    // Exact at the ends, whatever rounding has done to the content's position.
    const float offset = Offset();
    if (std::abs(offset) < 1e-3f) return 0;
    return std::abs(offset - Range()) < 1e-3f ? 1 : offset / Range();
}

void ScrollRect::SetNormalizedPosition(float position) {
    // Comes first because Range and Offset read rectangles that a pending layout may still change.
    Layout::Update();
    SetOffset(Clamped(position * Range()));
    velocity = 0;
}

float ScrollRect::Offset() const {
    const Vector2 contentMin = Vector2(content->LocalPosition()) + content->GetRect().Min();
    // Content too small to scroll rests where its pivot says.
    const Vector2 spare = glm::max(GetRect().Size() - content->GetRect().Size(), 0.f);
    // The spare is zero in a direction that can scroll. In one that cannot, it makes the pivot's
    // resting place count as offset 0: a spare of 40 with a pivot of 0.5 rests 20 in from the
    // view's edge.
    return (GetRect().Min() + spare * content->Pivot() - contentMin)[direction];
}

void ScrollRect::SetOffset(float offset) {
    Vector2 position = content->AnchoredPosition();
    position[direction] += Offset() - offset;
    content->SetAnchoredPosition(position);
}

float ScrollRect::Range() const {
    return std::max((content->GetRect().Size() - GetRect().Size())[direction], 0.f);
}

void ScrollRect::Approach(float offset, float seconds) {
    // Exponential decay keeps the pace independent of the frame rate. It would never quite arrive,
    // so the last 0.1 is jumped.
    const float left = (Offset() - offset) * std::exp(-approachRate * seconds);
    SetOffset(std::abs(left) < closeEnough ? offset : offset + left);
}

void ScrollRect::Coast(float seconds) {
    velocity *= std::pow(decelerationRate, seconds);
    if (std::abs(velocity) < slowestFling) velocity = 0;
    const float offset = Offset() + velocity * seconds;
    SetOffset(elastic ? offset : Clamped(offset));
    // Past an end, the fling is braked hard and the content drawn back in the same frame. Without
    // elastic it already lies on the end, so only the velocity changes.
    if (offset == Clamped(offset)) return;
    velocity *= std::exp(-brakingRate * seconds);
    Approach(Clamped(offset), seconds);
}

void ScrollRect::OnDisable() {
    dragging = false;
    velocity = 0;
}

void ScrollRect::OnDragPossible(const PointerEvent&) {
    velocity = 0;
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    dragging = true;
    lastOffset = Offset();
    // Grip minus the pointer's later place is the offset that keeps the same spot of the content
    // under the pointer.
    grip = lastOffset + PointerAlong(event);
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging) return;
    const float wanted = grip - PointerAlong(event);
    const float allowed = Clamped(wanted);
    SetOffset(allowed + (elastic ? Stretch(wanted - allowed, GetRect().Size()[direction]) : 0));
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging = false;
}

void ScrollRect::OnScroll(const PointerEvent& event) {
    const float notches = direction == vertical ? event.scroll.y : event.scroll.x - event.scroll.y;
    SetOffset(Clamped(Offset() + notches * wheelStep));
    velocity = 0;
}

void ScrollRect::LateUpdate() {
    const float seconds = Time::UnscaledDelta();
    if (!content || seconds <= 0) return;
    if (dragging) {
        const float moved = Offset() - std::exchange(lastOffset, Offset());
        // Blending keeps one uneven frame from deciding the fling: at 1/60 s the old velocity
        // keeps a weight of about 72 percent.
        velocity = glm::mix(moved / seconds, velocity, std::exp(-trackingRate * seconds));
    } else {
        Coast(seconds);
    }
    const float position = NormalizedPosition();
    if (std::exchange(reportedPosition, position) != position) onValueChanged.Invoke(position);
}

float ScrollRect::Clamped(float offset) const {
    return std::clamp(offset, 0.f, Range());
}

float ScrollRect::PointerAlong(const PointerEvent& event) const {
    return ScreenToLocalPoint(GetRectTransform(), event.position, event.pressCamera)
        .value_or(Vector2())[direction];
}

}  // namespace Engine
