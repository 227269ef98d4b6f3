#pragma once

#include "Engine/Interface/Graphic.h"

namespace Engine {

/// Lets the pointer hit what the canvas on its object shows. A root canvas needs one; on a nested canvas
/// it is a switch that, while disabled, lets the pointer pass through all below it.
class GraphicRaycaster : public Component {
public:
    /// The graphic that takes the pointer at this screen point, if any: of those there, the last drawn.
    static Ref<Graphic> Raycast(Vector2 point);
};

}  // namespace Engine
