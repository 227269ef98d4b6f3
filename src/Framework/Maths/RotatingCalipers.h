#pragma once

#include <array>
#include <limits>
#include <optional>

#include "Framework/Maths/Polygon.h"

namespace Kvo {

/// The search for the smallest rectangle round a convex polygon that is not clockwise. Four lines at right
/// angles touch the polygon, and are turned from edge to edge: once for each point tries them all.
class RotatingCalipers {
public:
    /// Measures the first rectangle.
    explicit RotatingCalipers(Polygon outline);

    void CheckNextRectangle();

    /// Of two lines, each through two points; none if they are parallel.
    static std::optional<Vector2> FindIntersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2);

    std::array<Vector2, 4> CurrentRectangle;
    float CurrentArea = std::numeric_limits<float>::max();
    std::array<Vector2, 4> BestRectangle;
    float BestArea = std::numeric_limits<float>::max();

private:
    void FindInitialControlPoints();
    bool CheckInitialControlPoints(int i);
    void FindBoundingRectangle();

    /// The edge that leaves a point.
    Vector2 FindDxDy(int i) const { return polygon.PointAt(i + 1) - polygon.PointAt(i); }

    /// The edge ahead of a caliper, turned to compare with that of the first.
    Vector2 Heading(int caliper) const;

    Polygon polygon;
    std::array<int, 4> ControlPoints{};  // the points that the calipers touch
    int currentControlPoint = 1;         // the caliper that lies along an edge
};

}  // namespace Kvo
