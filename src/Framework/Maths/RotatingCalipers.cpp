/*
 * Turns four lines round a convex outline and keeps the smallest rectangle they form. The
 * constructor places the lines and measures once; each CheckNextRectangle then moves one line to
 * its next edge, picks the line with the least way to turn, and measures again. All of this goes
 * through ControlPoints and currentControlPoint, and the caller decides how many steps to take.
 */
#include "Framework/Maths/RotatingCalipers.h"

#include "Framework/Extensions/VectorExtensions.h"

namespace Kvo {
namespace {

Vector2 TurnedLeft(Vector2 vector, int quarters) {
    for (int i = 0; i < quarters; ++i) vector = {-vector.y, vector.x};
    return vector;
}

}  // namespace

// The lines must be placed before they are measured. An outline without points throws
// std::out_of_range, from PointAt.
RotatingCalipers::RotatingCalipers(Polygon outline) : polygon(std::move(outline)) {
    FindInitialControlPoints();
    FindBoundingRectangle();
}

void RotatingCalipers::CheckNextRectangle() {
    ControlPoints[currentControlPoint] = (ControlPoints[currentControlPoint] + 1) % polygon.Count();
    currentControlPoint = 0;
    for (int caliper = 1; caliper < 4; ++caliper) {
        // Above 0, this caliper has less far to turn than the one chosen so far. On a tie the
        // lower number stays.
        if (Cross(Heading(currentControlPoint), Heading(caliper)) > 0) currentControlPoint = caliper;
    }
    FindBoundingRectangle();
}

std::optional<Vector2> RotatingCalipers::FindIntersection(Vector2 p1, Vector2 p2, Vector2 q1, Vector2 q2) {
    const float cross = Cross(p2 - p1, q2 - q1);
    if (std::abs(cross) < 0.001) return std::nullopt;
    // The second cross over the first is the share of the way from p1 to p2, and it may lie
    // outside 0 to 1.
    return p1 + (p2 - p1) * (Cross(q1 - p1, q2 - q1) / cross);
}

// Many triangles pass no check; the last attempt is then as good a start as any.
void RotatingCalipers::FindInitialControlPoints() {
    for (int i = 0; i < polygon.Count(); ++i) {
        if (CheckInitialControlPoints(i)) return;
    }
}

bool RotatingCalipers::CheckInitialControlPoints(int i) {
    const int count = polygon.Count();
    const Vector2 edge = FindDxDy(i);
    const auto firstEdge = [&](int from, int step, auto passes) -> std::optional<int> {
        for (int walked = 0; walked < count - 1; ++walked) {
            // The count is added because the walk back from i - 1 goes below 0. It takes count - 1
            // steps at most, so one addition is enough.
            const int k = (from + step * walked + count) % count;
            if (passes(FindDxDy(k))) return k;
        }
        return std::nullopt;
    };

    ControlPoints.fill(i);
    if (const auto k = firstEdge(i - 1, -1, [&](Vector2 other) { return glm::dot(other, edge) < 0; }))
        ControlPoints[0] = (*k + 1) % count;
    if (const auto k = firstEdge(i + 1, 1, [&](Vector2 other) { return glm::dot(other, edge) <= 0; }))
        ControlPoints[2] = *k;
    if (const auto k = firstEdge(ControlPoints[2], 1, [&](Vector2 other) { return Cross(other, edge) <= 0; }))
        ControlPoints[3] = *k;
    return ControlPoints[0] != i && ControlPoints[2] != i && ControlPoints[0] != ControlPoints[2] - 1;
}

void RotatingCalipers::FindBoundingRectangle() {
    // At length 1, so that the sides of a small polygon don't pass for parallel.
    const Vector2 heading = Normalized(Heading(currentControlPoint));
    // For the outline (0, 0), (0, 1), (2, 1), (2, 0), the calipers start at points 3, 0, 1 and 2
    // with the heading (-1, 0). The corners come out as the four points themselves, and the area
    // as 1 * 2 = 2.
    for (int side = 0; side < 4; ++side) {
        const Vector2 own = polygon.PointAt(ControlPoints[side]);
        const Vector2 next = polygon.PointAt(ControlPoints[(side + 1) % 4]);
        CurrentRectangle[side] = FindIntersection(own, own + TurnedLeft(heading, 4 - side), next,
                                                  next + TurnedLeft(heading, 3 - side))
                                     .value_or(Vector2());
    }
    CurrentArea = glm::distance(CurrentRectangle[0], CurrentRectangle[1]) *
                  glm::distance(CurrentRectangle[1], CurrentRectangle[2]);
    if (CurrentArea < BestArea) {
        BestArea = CurrentArea;
        BestRectangle = CurrentRectangle;
    }
}

// Caliper k runs k quarters to the right of the first, so k turns to the left bring all four edges
// to one direction, where Cross can compare them.
Vector2 RotatingCalipers::Heading(int caliper) const {
    return TurnedLeft(FindDxDy(ControlPoints[caliper]), caliper);
}

}  // namespace Kvo
