/*
 * Moves luggage between two conveyor points by blending position and rotation with one share of
 * the way covered. SetPath stores the route and starts the ride, Update advances it each frame
 * while `shouldUpdate` is set, and the station events clear or restore that flag between OnEnable
 * and OnDisable. On arrival the ride stops first and then calls its listener, which may set the
 * next path.
 */
#include "Scripts/Luggage/MovingLuggage.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"

using Kvo::GameEventSystem;

namespace {

/// Blends linearly, the short way round, and normalizes.
Quaternion Nlerp(Quaternion from, Quaternion to, float share) {
    // A quaternion and its negation are the same rotation, and a negative dot product means that
    // the blend would take the longer arc between them.
    if (glm::dot(from, to) < 0) to = -to;
    return glm::normalize(glm::lerp(from, to, share));
}

}  // namespace

ENGINE_REGISTER(ConveyorPoint);

void ConveyorPoint::Describe(Schema<ConveyorPoint>& schema) {
    schema.Field("rotator", &ConveyorPoint::rotator);
}

Vector3 ConveyorPoint::Position() const {
    return GetTransform().Position();
}

Quaternion ConveyorPoint::Rotation() const {
    return (rotator ? *rotator : GetTransform()).LocalRotation();
}

ENGINE_REGISTER(MovingLuggage);

void MovingLuggage::Describe(Schema<MovingLuggage>& schema) {
    schema.Field("speed", &MovingLuggage::speed);
}

void MovingLuggage::SetPath(Ref<ConveyorPoint> start, Ref<ConveyorPoint> end, float unitsPerSecond,
                            OnArrivedCall onArrived) {
    from = start;
    to = end;
    speed = unitsPerSecond;
    OnArrived = std::move(onArrived);
    StartMoving();
}

void MovingLuggage::StartMoving() {
    shouldUpdate = from && to;
    if (!shouldUpdate) return;
    traveledDistance = 0;
    // Measured once, while Update reads both positions anew: a point that moves during the ride
    // bends the path but does not change how long it takes.
    distance = glm::distance(from->Position(), to->Position());
}

void MovingLuggage::Resume() {
    // A ride that has arrived has covered its distance, so the end of a breakdown neither restarts
    // it nor reports the arrival again.
    shouldUpdate = from && to && traveledDistance < distance;
}

void MovingLuggage::OnEnable() {
    Kvo::EventHolder& events = GameEventSystem::Events();
    events.stationBreak.AddListener(this, &MovingLuggage::StopMoving, this);
    events.stationFixed.AddListener(this, &MovingLuggage::Resume, this);
}

void MovingLuggage::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void MovingLuggage::Update() {
    if (!shouldUpdate) return;
    if (!from || !to) return StopMoving();

    traveledDistance += Time::Delta() * speed;
    // Points that coincide have a distance of 0; a share of 1 avoids the division and arrives in
    // the first frame.
    const float share = distance > 0 ? std::clamp(traveledDistance / distance, 0.f, 1.f) : 1.f;
    GetTransform().SetPosition(glm::mix(from->Position(), to->Position(), share));
    GetTransform().SetLocalRotation(Nlerp(from->Rotation(), to->Rotation(), share));
    if (traveledDistance < distance) return;

    // Before the call, since a listener that calls SetPath sets the flag again, and a later stop
    // would halt the new ride.
    StopMoving();
    // Whoever hears of it sends this on at once, which replaces the call while it runs.
    const OnArrivedCall arrived = OnArrived;
    if (arrived) arrived(*this, to);
}
