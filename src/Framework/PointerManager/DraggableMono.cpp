/*
 * Moves an object with the pointer while the gripped spot stays under it: the start of a drag
 * stores an offset, which each later drag event subtracts.
 */
#include "Framework/PointerManager/DraggableMono.h"

#include "Engine/Interface/ScreenSpace.h"

namespace Kvo {

ENGINE_REGISTER(DraggableMono);

void DraggableMono::SetDraggable(bool on) {
    SetEnabled(on);
    graphic()->SetRaycastTarget(on);
}

void DraggableMono::OnBeginDrag(const PointerEvent& event) {
    // Cleared first, since DragOperation subtracts it: an object at x 10 gripped at 12 gets an
    // offset of 2, and a pointer at 15 then puts it at 13.
    offsetDrag = {};
    offsetDrag = DragOperation(event) - GetTransform().Position();
}

void DraggableMono::OnDrag(const PointerEvent& event) {
    GetTransform().SetPosition(DragOperation(event));
}

Vector3 DraggableMono::DragOperation(const PointerEvent& event) {
    if (event.target) draggingPlane = event.target->GetComponent<RectTransform>();
    const Vector3 position = GetTransform().Position();
    // With no plane, or no point on it, the object stays put.
    if (!draggingPlane) return position;
    const auto point = ScreenToWorldPoint(*draggingPlane, event.position, event.pressCamera);
    return point ? Vector3(Vector2(*point - offsetDrag), position.z) : position;
}

}  // namespace Kvo
