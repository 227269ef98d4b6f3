/*
 * Builds a circle's points by turning a spoke about the axis, then joins neighbours through a
 * caller's line function. The gizmo and the three-ring sphere both go through DrawCircle, so they
 * share its point layout.
 */
#include "Framework/Maths/CircleLines.h"

#include "Engine/Debug/DebugOverlay.h"
#include "Framework/Extensions/VectorExtensions.h"

namespace Kvo::Geometry {

std::vector<Vector3> GenerateCirclePoints(Vector3 center, float radius, Vector3 axis, int segments) {
    // The cross product is at right angles to the axis, which puts the spoke in the circle's
    // plane.
    Vector3 spoke = Normalized(glm::cross(MostNormalAxis(axis), axis)) * radius;
    const Quaternion step =
        glm::angleAxis(glm::radians(360.f / static_cast<float>(segments)), Normalized(axis));
    std::vector<Vector3> points;
    for (int i = 0; i < segments; ++i) {
        points.push_back(center + spoke);
        // Each spoke is turned from the one before, so rounding errors add up along the circle.
        spoke = step * spoke;
    }
    return points;
}

void DrawCircle(Vector3 center, float radius, Vector3 axis, const LineDrawer& drawLine, int segments) {
    const std::vector<Vector3> points = GenerateCirclePoints(center, radius, axis, segments);
    // The remainder closes the ring: with 4 segments the lines are 3-2, 2-1, 1-0 and 0-3.
    for (int i = segments - 1; i >= 0; --i) drawLine(points[i], points[(i + segments - 1) % segments]);
}

void DrawCircleGizmo(Vector3 center, float radius, Color color, int segments) {
    DrawCircle(
        center, radius, Axis::up,
        [color](Vector3 from, Vector3 to) { DebugOverlay::DrawLine(from, to, color); }, segments);
}

void DrawLineSphere(Vector3 center, float radius, const LineDrawer& drawLine, int segments) {
    for (const Vector3& axis : {Axis::up, Axis::forward, Axis::right})
        DrawCircle(center, radius, axis, drawLine, segments);
}

}  // namespace Kvo::Geometry
