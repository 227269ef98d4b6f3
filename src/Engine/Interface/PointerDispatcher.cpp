/*
 * Follows the pointer from frame to frame and tells the interface's handlers what it does. Update
 * finds the graphic under it and brings the hovered objects up to date, then handles a press or a
 * movement, then a release and the wheel. Press chooses who receives the click and who the drag;
 * Drag and Release work with that choice until the release clears it. All calls go out through
 * Send.
 */
#include "Engine/Interface/PointerDispatcher.h"

#include <algorithm>
#include <utility>

#include "Engine/Input/Input.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Interface/Selectable.h"

namespace Engine {
namespace {

constexpr float dragThreshold = 10;  // pixels

Ref<GameObject> ParentOf(const GameObject& object) {
    const Ref<Transform> parent = object.GetTransform().Parent();
    return parent ? &parent->GetGameObject() : nullptr;
}

template <class Handler>
Ref<Handler> EnabledHandler(const GameObject& object) {
    for (const auto& component : object.Components()) {
        auto* handler = ComponentCast<Handler>(*component);
        if (handler && component->IsActiveAndEnabled()) return handler;
    }
    return {};
}

/// The object itself or its nearest ancestor with an enabled handler of this kind.
template <class Handler>
Ref<GameObject> Receiver(Ref<GameObject> object) {
    while (object && !EnabledHandler<Handler>(*object)) object = ParentOf(*object);
    return object;
}

template <class Handler>
void Send(Ref<GameObject> object, void (Handler::*method)(const PointerEvent&), const PointerEvent& event) {
    if (!object) return;
    // Each handler is checked right before its own call, because the one before it may have
    // destroyed or disabled it.
    for (const Ref<Handler>& handler : object->GetComponents<Handler>()) {
        const Ref<Component> component = handler.template As<Component>();
        if (component && component->IsActiveAndEnabled())
            Guarded(*component, [&] { (*handler.*method)(event); });
    }
}

}  // namespace

void PointerDispatcher::Update() {
    const Vector2 position = Input::PointerPosition();
    // The exchange stores the new position and yields the old one, so the difference is this
    // frame's movement.
    event.delta = position - std::exchange(event.position, position);
    event.scroll = Input::Wheel();

    // A lifted finger points at nothing. The frame of the release itself still looks for a target,
    // as Release needs one to recognise a click.
    const bool fingerLifted = Input::IsTouch() && !Input::PointerHeld() && !Input::PointerUp();
    const Ref<Graphic> hit = fingerLifted ? nullptr : GraphicRaycaster::Raycast(position);
    event.target = hit ? &hit->GetGameObject() : nullptr;
    Hover(event.target);

    if (Input::PointerDown()) {
        Press();
    } else if (event.delta != Vector2()) {
        Drag();
    }
    if (Input::PointerUp()) Release();
    if (event.scroll != Vector2())
        Send(Receiver<ScrollHandler>(event.target), &ScrollHandler::OnScroll, event);
}

void PointerDispatcher::Hover(Ref<GameObject> object) {
    std::vector<Ref<GameObject>> now;
    for (; object; object = ParentOf(*object)) now.push_back(object);
    // The new list is in place before any handler runs. Going from a button's label to the button
    // itself, the button is in both lists and hears nothing; only the label is left.
    const std::vector<Ref<GameObject>> before = std::exchange(hovered, now);

    for (const Ref<GameObject>& left : before) {
        if (std::ranges::count(now, left) == 0) Send(left, &HoverHandler::OnPointerExit, event);
    }
    for (const Ref<GameObject>& entered : now) {
        if (std::ranges::count(before, entered) == 0) Send(entered, &HoverHandler::OnPointerEnter, event);
    }
}

void PointerDispatcher::Press() {
    // The way to the place of the press is not part of a drag.
    event.delta = {};
    event.pressPosition = event.position;
    event.pressCamera = event.target ? CameraOf(event.target->GetTransform()) : nullptr;
    pressed = Receiver<PressHandler>(event.target);
    dragged = Receiver<DragHandler>(event.target);

    const Ref<Selectable> focused = Selectable::Focused();
    // The old focus goes before the press is sent, so a handler that takes the focus in
    // OnPointerDown keeps it.
    if (focused && pressed != &focused->GetGameObject()) Selectable::SetFocus({});
    Send(pressed, &PressHandler::OnPointerDown, event);
    Send(dragged, &DragHandler::OnDragPossible, event);
}

void PointerDispatcher::Drag() {
    if (!event.dragging) {
        const Ref<DragHandler> handler = dragged ? EnabledHandler<DragHandler>(*dragged) : nullptr;
        if (!handler) return;
        // Measured straight from the press, not along the path: 6 pixels across and 8 up make 10,
        // which is enough, while going 6 out and back is not.
        if (handler->UsesDragThreshold() &&
            glm::distance(event.position, event.pressPosition) < dragThreshold)
            return;

        event.dragging = true;
        // A drag by another object ends the press early. Clearing it in the same step means that
        // Release sends neither a second OnPointerUp nor a click.
        if (pressed != dragged) Send(std::exchange(pressed, {}), &PressHandler::OnPointerUp, event);
        Send(dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(dragged, &DragHandler::OnDrag, event);
}

void PointerDispatcher::Release() {
    Send(pressed, &PressHandler::OnPointerUp, event);
    // If neither place has a receiver, the two are equal, but Send ignores an empty reference.
    if (!Input::PointerCancelled() && pressed == Receiver<PressHandler>(event.target))
        Send(pressed, &PressHandler::OnPointerClick, event);
    // Comes after the click, so a click handler can still see that a drag was going on.
    if (event.dragging) Send(dragged, &DragHandler::OnEndDrag, event);
    pressed = dragged = nullptr;
    event.dragging = false;
}

}  // namespace Engine
