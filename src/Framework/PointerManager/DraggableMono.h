#pragma once

#include "Engine/Interface/Graphic.h"
#include "Engine/Interface/PointerEvent.h"
#include "Framework/Core/KvoMono.h"

namespace Kvo {

/// An interface element that the pointer drags about by the point where it took hold.
class DraggableMono : public KvoMono, public DragHandler {
public:
    void SetDraggable(bool on);
    Ref<Graphic> graphic() const { return GetComponent<Graphic>(); }

protected:
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    /// Where the drag would put the object.
    Vector3 DragOperation(const PointerEvent& event);

    Ref<RectTransform> draggingPlane;  // what was last under the pointer
    Vector3 offsetDrag;                // from the object to where it is held
};

}  // namespace Kvo
