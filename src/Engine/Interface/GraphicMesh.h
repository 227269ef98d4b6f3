#pragma once

#include <vector>

#include "Engine/Rendering/Painter.h"

namespace Engine {

/// The shape of one graphic, in the space of its rectangle.
struct GraphicMesh {
    /// The lower left corner of `area` shows `uv.Min()`.
    void AddQuad(const Rect& area, const Rect& uv = {0, 0, 1, 1}, Color color = Color::white) {
        Engine::AddQuad(vertices, area, uv, color);
    }

    /// Keeps only what lies on that side of the line through `point` to which `normal` points.
    void Cut(Vector2 point, Vector2 normal);

    /// Where a point will land on the target, for a graphic whose detail depends on that.
    Vector2 ToPixels(Vector2 point) const;

    std::vector<Vertex> vertices;      // every four go round a convex quad
    const Texture* texture = nullptr;  // none: plain colour
    Matrix4 toWorld;
    const View* view = nullptr;
};

}  // namespace Engine
