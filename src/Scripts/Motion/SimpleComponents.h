#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Framework/Core/KvoMono.h"

/// Keeps its object at an offset from another, on every axis or on one.
class SimpleFollow : public Component {
public:
    enum class AxisFollow { All, X, Y, Z };

    static void Describe(Schema<SimpleFollow>& schema);

    Ref<Transform> anchor;
    Vector3 offset;
    bool rotationOffset = false;  // the offset turns with the anchor
    AxisFollow axisFollow = AxisFollow::All;
    Vector3 localPosOnLockedAxis;  // in the world, for the axes that are not followed

private:
    void Update() override;
};

/// Lets a clip or a button make a list of calls.
class SimpleEvent : public Component {
public:
    static void Describe(Schema<SimpleEvent>& schema);

    void Trigger() { simpleEvent.Invoke(); }

    Callbacks<> simpleEvent;
};

/// Lets a clip or a button grow its object, or move it onto another.
class TransformModifier : public Kvo::KvoMono {
public:
    static void Describe(Schema<TransformModifier>& schema);

    void AddScale(float value);
    void SetPosition(Ref<Transform> point);
};
