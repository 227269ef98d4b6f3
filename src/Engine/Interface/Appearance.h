#pragma once

#include <optional>

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Rect.h"

namespace Engine {

class Canvas;

/// What an element inherits from the objects above it.
struct Appearance {
    Color tint;
    Matrix4 distortion;        // of world space; it changes what is seen, but not what is hit
    std::optional<Rect> clip;  // in the world's x and y
    const Canvas* sortedBy = nullptr;
    bool blocksRaycasts = true;
};

/// A component that, while enabled, changes the appearance of its object and of all below it.
class AppearanceModifier {
public:
    virtual ~AppearanceModifier() = default;
    virtual void Modify(Appearance& appearance) const = 0;
};

}  // namespace Engine
