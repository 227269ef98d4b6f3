#pragma once

#include <functional>

#include "Framework/Prelude.h"

/// A point of the belt, or of the way from a station to it.
class ConveyorPoint : public Component {
public:
    static void Describe(Schema<ConveyorPoint>& schema);

    Vector3 Position() const;

    /// The local rotation that luggage has here: its rotator's, else the point's own.
    Quaternion Rotation() const;

    Ref<Transform> rotator;
};

/// A piece of luggage that rides from one point to the next, in a straight line and at a steady pace, and
/// then says so. It counts the engine's frame time, so it keeps going while the level clock stands, and it
/// halts while a station is broken.
class MovingLuggage : public Component {
public:
    using OnArrivedCall = std::function<void(MovingLuggage& luggage, Ref<ConveyorPoint> reached)>;

    static void Describe(Schema<MovingLuggage>& schema);

    /// From `from`, which it need not be at, to `to`, in units a second.
    void SetPath(Ref<ConveyorPoint> from, Ref<ConveyorPoint> to, float speed, OnArrivedCall onArrived);

    /// Sets out from `from` again; without both points it stands.
    void StartMoving();
    void StopMoving() { shouldUpdate = false; }
    bool IsMoving() const { return shouldUpdate; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    /// Goes on where it halted, if it has somewhere to go.
    void Resume();

    Ref<ConveyorPoint> from;
    Ref<ConveyorPoint> to;
    OnArrivedCall OnArrived;
    float distance = 0;
    float traveledDistance = 0;
    float speed = 0;
    bool shouldUpdate = false;
};
