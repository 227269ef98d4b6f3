/*
 * Clips a mesh of quads against a line, and projects a point of the graphic to target pixels.
 */
#include "Engine/Interface/GraphicMesh.h"

#include <algorithm>
#include <utility>

namespace Engine {

void GraphicMesh::Cut(Vector2 point, Vector2 normal) {
    // Only signs and ratios of these heights are used, so the normal need not have unit length.
    const auto height = [&](const Vertex& vertex) { return glm::dot(vertex.position - point, normal); };
    const std::vector<Vertex> whole = std::exchange(vertices, {});
    std::vector<Vertex> kept;
    // Each quad is clipped by itself. Five corners left become the quads 0 1 2 3 and 0 3 4 4;
    // fewer than three leave nothing.
    for (std::size_t first = 0; first + 4 <= whole.size(); first += 4) {
        kept.clear();
        for (std::size_t i = 0; i < 4; ++i) {
            const Vertex& from = whole[first + i];
            const Vertex& to = whole[first + (i + 1) % 4];
            if (height(from) >= 0) kept.push_back(from);
            if (height(from) * height(to) >= 0) continue;
            // The edge crosses the line here: heights 3 and -1 give 0.75.
            const float t = height(from) / (height(from) - height(to));
            kept.push_back({glm::mix(from.position, to.position, t), glm::mix(from.uv, to.uv, t),
                            Mix(from.color, to.color, t)});
        }
        // A fan of quads, the last of which may have two corners in one place.
        for (std::size_t i = 2; i < kept.size(); i += 2)
            vertices.insert(vertices.end(),
                            {kept[0], kept[i - 1], kept[i], kept[std::min(i + 1, kept.size() - 1)]});
    }
}

Vector2 GraphicMesh::ToPixels(Vector2 point) const {
    // Needs view and toWorld to be set.
    const Vector4 clip = view->worldToClip * (toWorld * Vector4(point, 0, 1));
    return view->viewport.Center() + Vector2(clip) / clip.w * view->viewport.Size() / 2.f;
}

}  // namespace Engine
