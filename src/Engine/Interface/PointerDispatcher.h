#pragma once

#include <vector>

#include "Engine/Interface/PointerEvent.h"

namespace Engine {

/// Turns the pointer's input into calls to the interface's handlers, once a frame. A handler may destroy
/// or switch off anything: what is gone or disabled hears no more.
class PointerDispatcher {
public:
    void Update();

    /// Whether a graphic was under the pointer when this frame began.
    bool IsPointerOverInterface() const { return static_cast<bool>(event.target); }

private:
    void Hover(Ref<GameObject> object);
    void Press();
    void Drag();
    void Release();

    PointerEvent event;
    std::vector<Ref<GameObject>> hovered;  // the object under the pointer, then its ancestors
    Ref<GameObject> pressed;
    Ref<GameObject> dragged;
};

}  // namespace Engine
