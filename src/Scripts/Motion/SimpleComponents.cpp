/*
 * Small components for scenes: one follows an anchor every frame, one offers an event to trigger,
 * and one offers changes of its own transform as methods. The latter two act only when called, and
 * their methods are described by name for that.
 */
#include "Scripts/Motion/SimpleComponents.h"

ENGINE_REGISTER(SimpleFollow);
ENGINE_REGISTER(SimpleEvent);
ENGINE_REGISTER(TransformModifier);

void SimpleFollow::Describe(Schema<SimpleFollow>& schema) {
    schema.Field("anchor", &SimpleFollow::anchor)
        .Field("offset", &SimpleFollow::offset)
        .Field("rotationOffset", &SimpleFollow::rotationOffset)
        .Field("axisFollow", &SimpleFollow::axisFollow)
        .Field("localPosOnLockedAxis", &SimpleFollow::localPosOnLockedAxis);
}

void SimpleFollow::Update() {
    if (!anchor) return;
    const Vector3 followed = anchor->Position();
    // Axes that are not followed keep these values, which are used as world coordinates. Following
    // X alone, with an anchor at (5, 6, 7) and locked values (1, 2, 3), gives (5, 2, 3).
    Vector3 base = localPosOnLockedAxis;
    switch (axisFollow) {
        case AxisFollow::All: base = followed; break;
        case AxisFollow::X: base.x = followed.x; break;
        case AxisFollow::Y: base.y = followed.y; break;
        case AxisFollow::Z: base.z = followed.z; break;
    }
    // The offset is added on locked axes as well. With rotationOffset it turns with the anchor, so
    // it stays on the same side of it.
    GetTransform().SetPosition(base + (rotationOffset ? anchor->Rotation() * offset : offset));
}

void SimpleEvent::Describe(Schema<SimpleEvent>& schema) {
    schema.Field("simpleEvent", &SimpleEvent::simpleEvent).Method("Trigger", &SimpleEvent::Trigger);
}

void TransformModifier::Describe(Schema<TransformModifier>& schema) {
    schema.Method("AddScale", &TransformModifier::AddScale)
        .Method("SetPosition", &TransformModifier::SetPosition);
}

void TransformModifier::AddScale(float value) {
    // Adds the value to each axis and does not multiply: 0.5 turns (1, 2, 1) into (1.5, 2.5, 1.5),
    // which changes the proportions.
    GetTransform().SetLocalScale(GetTransform().LocalScale() + value);
}

void TransformModifier::SetPosition(Ref<Transform> point) {
    // Copies the world position once; rotation and scale stay as they are, and later moves of the
    // point are not followed.
    GetTransform().SetPosition(point->Position());
}
