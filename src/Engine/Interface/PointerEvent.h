#pragma once

#include "Engine/Core/Ref.h"
#include "Engine/Maths/Vector.h"

namespace Engine {

class Camera;
class GameObject;

/// What the pointer is doing to the interface. Positions are screen pixels. Only the primary button, or
/// a finger, presses and drags.
struct PointerEvent {
    Vector2 position;
    Vector2 delta;  // since the last frame
    Vector2 pressPosition;
    Vector2 scroll;           // in notches of the wheel
    Ref<GameObject> target;   // the foremost graphic under the pointer
    Ref<Camera> pressCamera;  // through which the pressed element is seen; none on an overlay canvas
    bool dragging = false;
};

/// Hears of the pointer coming over, and leaving, its object or anything below it.
class HoverHandler {
public:
    virtual ~HoverHandler() = default;
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// A press goes to the nearest object, from the graphic hit upward, that has an enabled handler; the
/// release goes there too, wherever it happens. It clicks if it happens over the same object, unless a
/// drag of another object took the press away.
class PressHandler {
public:
    virtual ~PressHandler() = default;
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
};

/// The nearest one from the graphic pressed upward gets the drag, and keeps it until the release.
class DragHandler {
public:
    virtual ~DragHandler() = default;

    /// At the press, whether or not a drag follows.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// Whether the pointer must travel a little first, so that an unsteady tap is no drag.
    virtual bool UsesDragThreshold() const { return true; }
};

/// The nearest one from the graphic under the pointer upward gets the turns of the wheel.
class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(const PointerEvent&) = 0;
};

}  // namespace Engine
