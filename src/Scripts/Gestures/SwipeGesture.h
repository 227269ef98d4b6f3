#pragma once

#include "Scripts/Gestures/BaseGesture.h"

/// Swipes along an arrow from `start` to `end`: once, back and forth, rubbing to fill a gauge, or tapping
/// to fill one. Each kind is an action of its own on the cursor.
class SwipeGesture : public BaseGesture {
public:
    class SwipeGestureAction;
    class SingleSwipeGestureAction;
    class LoopSwipeGestureAction;
    class GaugeSwipeGestureAction;
    class GaugeTouchGestureAction;

    static void Describe(Schema<SwipeGesture>& schema);

    Ref<Transform> start;
    Ref<Transform> end;
    Ref<Image> arrow;
    AssetPtr<Sprite> singleSwipeArrow;
    AssetPtr<Sprite> loopSwipeArrow;
    float initialTouchGaugeProgress = 0;
    float initialSwipeGaugeProgress = 0.25f;

protected:
    /// Throws for a type that is no swipe.
    void CreateGestureAction(const GestureParameters& parameters) override;
};

class SwipeGesture::SwipeGestureAction : public BaseGesture::GestureAction {
public:
    virtual void InitSwipe(SwipeGesture& gesture, const GestureParameters& parameters);

    Vector2 StartPosition() const { return startPosition; }
    Vector2 EndPosition() const { return endPosition; }
    float Z() const { return z; }

protected:
    /// Where the finger is along the path: 0 at the start, 1 at the end, and beyond.
    float FingerFraction() const;
    Vector2 PointAt(float fraction) const { return startPosition + startToEnd * fraction; }
    Vector3 PointAt3(float fraction) const;

    Vector2 startPosition{};
    Vector2 endPosition{};
    Vector2 startToEnd{};
    float startToEndSquareMagniture = 1;
    float z = 0;
};

class SwipeGesture::SingleSwipeGestureAction : public SwipeGesture::SwipeGestureAction {
public:
    void InitSwipe(SwipeGesture& gesture, const GestureParameters& parameters) override;
    void ForceProgress(float delta) override;
    Vector3 GetAntPos(float f) const override { return PointAt3(f); }

protected:
    void OnDragMove() override;

private:
    void Follow();

    Ref<Image> arrowFill;
};

class SwipeGesture::LoopSwipeGestureAction : public SwipeGesture::SwipeGestureAction {
public:
    void InitSwipe(SwipeGesture& gesture, const GestureParameters& parameters) override;
    float AnimProgress() const override;
    void ForceProgress(float delta) override;
    Vector3 GetAntPos(float f) const override { return PointAt3(forward ? f : 1 - f); }
    /// Whether the stroke under way heads for the end rather than back to the start.
    bool HeadsForEnd() const { return forward; }

protected:
    void OnDragMove() override { Move(FingerFraction()); }
    /// Moves the stroke to that fraction, turning it at the ends, or where the finger turns back late enough.
    virtual void Move(float fraction);

    bool forward = true;
    float localProgress = 0;
    Ref<Animator> animator;
    Ref<Image> arrowFill;
    AnimationProgressType progressType = AnimationProgressType::Global;
};

class SwipeGesture::GaugeSwipeGestureAction : public SwipeGesture::LoopSwipeGestureAction {
public:
    void InitSwipe(SwipeGesture& gesture, const GestureParameters& parameters) override;
    Vector3 GetAntPos(float f) const override;

protected:
    void Move(float fraction) override;

private:
    void Update() override;

    float decreaseSpeed = 0;
    bool hadForwardProgress = false;
    bool hadBackwardProgress = false;
};

class SwipeGesture::GaugeTouchGestureAction : public SwipeGesture::SwipeGestureAction, public PressHandler {
public:
    void InitSwipe(SwipeGesture& gesture, const GestureParameters& parameters) override;
    void ForceProgress(float delta) override;
    Vector3 GetAntPos(float) const override { return Vector3(100000); }

    /// Taps neither drag nor block the floor.
    void SetCursorDraged(bool) override {}
    bool CursorDraged() const override { return false; }

protected:
    void OnDragMove() override {}
    void OnPointerClick(const PointerEvent& event) override;

private:
    void Update() override;

    float decreaseSpeed = 0;
};
