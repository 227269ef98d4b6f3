/*
 * Turns interface elements into plain rectangles, and draws, fits and splits such rectangles. The
 * element functions start from the world corners and keep two opposite ones, 0 and 2, which are
 * enough for an upright rectangle. Where a frame is accepted, an empty one means world space.
 */
#include "Framework/Extensions/RectExtensions.h"

#include <numeric>

#include "Engine/Debug/DebugOverlay.h"

namespace Kvo {
inline namespace RectTransformExtensions {

Rect ConvertFromScreenUIOverlayToScreenCoordinates(const RectTransform& element) {
    const auto corners = element.WorldCorners();
    return Rect::FromCorners(corners[0], corners[2]);
}

Vector2 GetCenterFromScreenUIOverlayToScreenCoordinates(const RectTransform& element) {
    return ConvertFromScreenUIOverlayToScreenCoordinates(element).Center();
}

Rect TransformRect(const RectTransform& element, Ref<Transform> frame) {
    const auto corners = element.WorldCorners();
    const Vector2 a = frame ? frame->InverseTransformPoint(corners[0]) : corners[0];
    const Vector2 b = frame ? frame->InverseTransformPoint(corners[2]) : corners[2];
    // Inside a rotated or mirrored frame corner 2 can lie left of or below corner 0, so the
    // smaller and larger coordinates are sorted out per axis.
    return Rect::FromCorners(glm::min(a, b), glm::max(a, b));
}

}  // namespace RectTransformExtensions

inline namespace RectExtensions {

void Draw(const Rect& rect, Color color, Ref<Transform> frame) {
    const auto corner = [&](int index) {
        const Vector2 fractions[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        // The remainder closes the outline: edge 3 runs from corner 3 to index 4, which is corner
        // 0 again.
        const Vector3 point(rect.Min() + rect.Size() * fractions[index % 4], 0);
        return frame ? frame->TransformPoint(point) : point;
    };
    for (int edge = 0; edge < 4; ++edge) DebugOverlay::DrawLine(corner(edge), corner(edge + 1), color);
}

Rect FitTo(const Rect& rect, const SpriteRenderer& renderer) {
    const Bounds bounds = renderer.GetBounds();
    const Vector2 min = Vector2(bounds.min - renderer.GetTransform().Position()) - rect.Size() / 2.f;
    return {min.x, min.y, bounds.Size().x, bounds.Size().y};
}

std::vector<Rect> HorizontalSplit(const Rect& rect, std::span<const float> ratios) {
    if (ratios.empty()) throw std::invalid_argument("a split needs at least one ratio");
    const float sum = std::accumulate(ratios.begin(), ratios.end(), 0.f);
    std::vector<Rect> columns;
    for (const float ratio : ratios) {
        // Each column starts at the right edge of the one before, so they join without gaps.
        // Ratios need not add up to 1: a width of 100 split by 1 and 3 gives 25 and 75.
        columns.push_back({columns.empty() ? rect.x : columns.back().Max().x, rect.y,
                           rect.width * ratio / sum, rect.height});
    }
    return columns;
}

}  // namespace RectExtensions
}  // namespace Kvo
