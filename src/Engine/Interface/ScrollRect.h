#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Engine/Interface/PointerEvent.h"
#include "Engine/Interface/Widget.h"

namespace Engine {

/// Lets the player drag, fling and wheel a child that is larger than this rectangle, in one direction
/// and in unscaled time. A RectMask beside it hides what sticks out.
class ScrollRect : public Widget, public DragHandler, public ScrollHandler {
public:
    static void Describe(Schema<ScrollRect>& schema);

    /// 0 with the content's left or lower end in view, and 1 with the other; beyond these while stretched.
    float NormalizedPosition() const;

    /// Also stops a fling.
    virtual void SetNormalizedPosition(float position);

    Ref<RectTransform> content;
    Dimension direction = vertical;
    bool elastic = true;              // it can be pulled past its ends, and springs back
    float decelerationRate = 0.135f;  // the share of its speed that a fling keeps after a second
    float wheelStep = 60;
    float velocity = 0;               // of the offset, per second
    Callbacks<float> onValueChanged;  // the normalized position, at most once a frame

protected:
    /// How far the view lies from the content's left or lower end: at rest, from 0 to Range.
    float Offset() const;
    void SetOffset(float offset);
    float Range() const;

    /// Eases toward an offset.
    void Approach(float offset, float seconds);

    /// Moves on by itself, in a frame in which it is not being dragged.
    virtual void Coast(float seconds);

    void OnDisable() override;
    void OnDragPossible(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(const PointerEvent& event) override;

private:
    void LateUpdate() final;
    float Clamped(float offset) const;
    float PointerAlong(const PointerEvent& event) const;

    bool dragging = false;
    float grip = 0;  // the place on the content that the pointer holds
    float lastOffset = 0;
    float reportedPosition = -1;
};

}  // namespace Engine
