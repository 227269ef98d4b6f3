#pragma once

#include "Scripts/Gestures/BaseGesture.h"

/// Circles, once or several times, or round and round to fill a gauge. The circle is centred on the popup
/// and passes through the cursor as it is drawn; the finger must stay on a ring about it.
class CircleGesture : public BaseGesture {
public:
    class CircleGestureAction;

    static void Describe(Schema<CircleGesture>& schema);

    float toleranceMinRadius = 0.8f;  // the ring of the finger, in radii
    float toleranceMaxRadius = 1.4f;
    float cursorSpeed =
        0.01f;  // the share of its way to the finger's angle that the cursor goes each fixed step
    float initialGaugeProgressForSwipe = 0.25f;  // where a gauge circle starts

protected:
    void CreateGestureAction(const GestureParameters& parameters) override;
};

class CircleGesture::CircleGestureAction : public BaseGesture::GestureAction {
public:
    void InitCircle(CircleGesture& gesture, const GestureParameters& parameters);

    float AnimProgress() const override;
    void ForceProgress(float delta) override;
    bool IsFingerInPositionToDrag() const override;
    Vector3 GetAntPos(float f) const override;

    Vector2 Centre() const { return centerPosition; }
    float Radius() const { return radius; }
    int Direction() const { return direction; }

protected:
    void OnDragMove() override;

private:
    void FixedUpdate() override;
    void AddProgress(float turns);
    void AddProgressForSwipe(float turns);
    void UpdateFill();
    Vector2 OnCircle(float angle) const;

    Vector2 centerPosition{};
    float radius = 1;
    float z = 0;
    float startAngle = 0;  // radians
    int direction = 0;
    float cursorSpeed = 0.01f;
    float decreaseSpeed = 0;
    float minRadius = 0;
    float maxRadius = 0;
    Ref<Image> circleFill;
    float fingerAngle = 0;
    float cursorAngle = 0;    // radians
    float localProgress = 0;  // of the loop in hand, in turns
    bool isGauge = false;     // which progress rule it follows
    AnimationProgressType progressType = AnimationProgressType::Global;
};
