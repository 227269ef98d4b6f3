#pragma once

#include "Engine/Scene/GameObject.h"
#include "Engine/Scene/RectTransform.h"

namespace Engine {

/// One of a rectangle's two directions. It can index a vector.
enum Dimension : int { horizontal, vertical };

/// A component of an interface element, whose object has a RectTransform.
class Widget : public Component {
public:
    /// Throws if the object is no rectangle.
    RectTransform& GetRectTransform() const;
    const Rect& GetRect() const { return GetRectTransform().GetRect(); }

private:
    mutable RectTransform* rectTransform = nullptr;
};

}  // namespace Engine
