/*
 * Keeps an interface element's position and rectangle in step with its anchors, pivot, offset and
 * size. The setters store a setting and call Place, which works out the result from the parent's
 * rectangle and passes a changed rectangle on to the children. Setting the local position goes the
 * other way and derives the offset from it.
 */
#include "Engine/Scene/RectTransform.h"

#include "Engine/Assets/Schema.h"

namespace Engine {

ENGINE_REGISTER(RectTransform);

void RectTransform::Describe(Schema<RectTransform>& schema) {
    schema.Inherit<Transform>()
        .Property("anchorMin", &RectTransform::AnchorMin, &RectTransform::SetAnchorMin)
        .Property("anchorMax", &RectTransform::AnchorMax, &RectTransform::SetAnchorMax)
        .Property("pivot", &RectTransform::Pivot, &RectTransform::SetPivot)
        .Property("anchoredPosition", &RectTransform::AnchoredPosition, &RectTransform::SetAnchoredPosition)
        .Property("sizeDelta", &RectTransform::SizeDelta, &RectTransform::SetSizeDelta);
}

// With the pivot at 0.5, corners (10, 10) and (110, 60) give a sizeDelta of (100, 50) and an
// anchoredPosition of (60, 35).
void RectTransform::SetOffsets(Vector2 min, Vector2 max) {
    sizeDelta = max - min;
    anchoredPosition = min + sizeDelta * pivot;
    Place();
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Vector2 min = rect.Min();
    const Vector2 max = rect.Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

void RectTransform::SetLocalPosition(Vector3 position) {
    anchoredPosition = Vector2(position) - AnchorPoint();
    Transform::SetLocalPosition(position);
}

// For Keep::World the settings are solved backwards from the present position and size, so that
// Place arrives at both again under the new parent. Otherwise the settings stand and the result
// may change.
void RectTransform::OnParentChanged(Keep keep) {
    if (keep == Keep::World) {
        anchoredPosition = Vector2(LocalPosition()) - AnchorPoint();
        sizeDelta = rect.Size() - AnchorBox().Size();
    }
    Place();
}

Rect RectTransform::AnchorBox() const {
    const auto* outer = dynamic_cast<const RectTransform*>(Parent().Get());
    if (!outer) return {};
    const Rect& frame = outer->rect;
    return Rect::FromCorners(frame.Min() + frame.Size() * anchorMin, frame.Min() + frame.Size() * anchorMax);
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect box = AnchorBox();
    return box.Min() + box.Size() * pivot;
}

void RectTransform::Change(Vector2& setting, Vector2 value) {
    if (std::exchange(setting, value) != value) Place();
}

void RectTransform::Place() {
    Transform::SetLocalPosition({AnchorPoint() + anchoredPosition, LocalPosition().z});
    const Vector2 size = AnchorBox().Size() + sizeDelta;
    const Rect placed{-size.x * pivot.x, -size.y * pivot.y, size.x, size.y};
    // The new rectangle is stored before the children read it through AnchorBox. They depend on
    // its extent, not on this element's position, so an equal rectangle ends the descent.
    if (std::exchange(rect, placed) == placed) return;
    for (Transform* child : Children()) {
        if (auto* inner = dynamic_cast<RectTransform*>(child)) inner->Place();
    }
}

}  // namespace Engine
