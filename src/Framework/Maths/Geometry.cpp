/*
 * Places points round a circle and links them into closed rings, three of which make the sphere.
 */
#include "Framework/Maths/Geometry.h"

#include "Framework/Extensions/VectorExtensions.h"

namespace Kvo::Geometry {

std::vector<Vector3> GenerateCirclePoints(Vector3 center, float radius, Vector3 axis, int segments) {
    const Vector3 spoke = Normalized(glm::cross(MostNormalAxis(axis), axis)) * radius;
    std::vector<Vector3> points;
    for (int i = 0; i < segments; ++i) {
        // The angle comes from the index, not from the point before, so rounding doesn't build up.
        // Four segments give 0, 90, 180 and 270 degrees.
        const float degrees = 360 * static_cast<float>(i) / static_cast<float>(segments);
        points.push_back(center + glm::angleAxis(glm::radians(degrees), Normalized(axis)) * spoke);
    }
    return points;
}

void DrawCircle(Vector3 center, float radius, Vector3 axis, const LineDrawer& drawLine, int segments) {
    const std::vector<Vector3> points = GenerateCirclePoints(center, radius, axis, segments);
    // Point 0 is joined to the last point, which closes the ring; a single segment gives one line
    // of no length.
    for (int i = segments - 1; i >= 0; --i) drawLine(points[i], points[(i + segments - 1) % segments]);
}

void DrawLineSphere(Vector3 center, float radius, const LineDrawer& drawLine, int segments) {
    for (const Vector3& axis : {Axis::up, Axis::forward, Axis::right})
        DrawCircle(center, radius, axis, drawLine, segments);
}

}  // namespace Kvo::Geometry
