/*
 * Measures outlines, cuts them into triangles and finds the smallest rectangle round a convex one.
 * Triangulate works on a clockwise copy, from which RemoveEar takes one corner at a time until
 * three are left. The rectangle search keeps its state in the object: ResetBoundingRect must come
 * first, and each CheckNextRectangle then turns the four lines to the next edge, while
 * BestRectangle holds the smallest so far. PointAt wraps its index, so that loops over the points
 * also reach the edge that closes the outline.
 */
#include "Framework/Maths/Polygon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Framework/Extensions/VectorExtensions.h"

namespace Kvo {
namespace {

// Two points closer than 1e-5 are the same.
constexpr float samePointDistanceSquared = 1e-5f * 1e-5f;

void RequirePoints(const Polygon& polygon) {
    if (polygon.Points.empty()) throw std::out_of_range("the polygon has no points");
}

// In double, because PointInPolygon adds these angles up and tells a sum of 0 from a whole turn by
// a margin of only 1e-6. Seen from the origin, (1, 0) to (0, 1) is pi / 2, and the way back is -pi
// / 2.
double PreciseAngle(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    a -= b;
    c -= b;
    return std::atan2(a.x * c.y - a.y * c.x, glm::dot(a, c));
}

/// A quarter turn to the left for each.
Vector2 Turned(Vector2 vector, int quarters) {
    for (int i = 0; i < quarters; ++i) vector = {-vector.y, vector.x};
    return vector;
}

}  // namespace

float Polygon::GetAngle(Vector2 a, Vector2 b, Vector2 c) {
    return static_cast<float>(PreciseAngle(a, b, c));
}

float Polygon::CrossProductLength(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a - b, c - b);
}

float Polygon::DotProduct(Vector2 a, Vector2 b, Vector2 c) {
    return glm::dot(a - b, c - b);
}

// The angles under which the edges are seen add up to a whole turn inside, and to none outside.
bool Polygon::PointInPolygon(Vector2 point) const {
    RequirePoints(*this);
    double winding = 0;
    for (int i = 0; i < Count(); ++i) winding += PreciseAngle(PointAt(i - 1), point, Points[i]);
    return std::abs(winding) > 1e-6;
}

float Polygon::SignedPolygonArea() const {
    RequirePoints(*this);
    float area = 0;
    for (int i = 0; i < Count(); ++i) {
        const Vector2 next = PointAt(i + 1);
        // The signed area between the edge and the x axis. The square (0, 0), (1, 0), (1, 1), (0,
        // 1) gets -1 from its third edge and 0 from the others, so it counts as clockwise.
        area += (next.x - Points[i].x) * (next.y + Points[i].y) / 2;
    }
    return area;
}

void Polygon::OrientPolygonClockwise() {
    // Reversing moves the points, so indices taken before this call may no longer fit.
    if (!PolygonIsOrientedClockwise()) std::ranges::reverse(Points);
}

// Fails as soon as two corners turn opposite ways. A corner in a straight line gives 0 and sets
// neither flag.
bool Polygon::PolygonIsConvex() const {
    bool turnsLeft = false;
    bool turnsRight = false;
    for (int i = 0; i < Count(); ++i) {
        const float cross = CrossProductLength(Points[i], PointAt(i + 1), PointAt(i + 2));
        turnsLeft |= cross < 0;
        turnsRight |= cross > 0;
        if (turnsLeft && turnsRight) return false;
    }
    return true;
}

Vector2 Polygon::FindCentroid() const {
    RequirePoints(*this);
    float doubleArea = 0;
    Vector2 sum;
    for (int i = 0; i < Count(); ++i) {
        const Vector2 next = PointAt(i + 1);
        const float share = Cross(Points[i], next);
        doubleArea += share;
        sum += (Points[i] + next) * share;
    }
    // The sign of the area is in both sum and doubleArea and cancels, so the direction of the
    // outline doesn't matter. For (0, 0), (3, 0), (0, 3), only the middle edge has a share, 9, and
    // (27, 27) / 27 gives (1, 1).
    return sum / (6 * (doubleArea / 2));
}

bool Polygon::FormsEar(std::span<const Vector2> points, int A, int B, int C) {
    // In a clockwise outline, a corner that points outwards has a negative angle. One with a
    // positive angle points inwards, and its triangle would lie outside.
    if (GetAngle(points[A], points[B], points[C]) > 0) return false;
    const Triangle ear(points[A], points[B], points[C]);
    for (int i = 0; i < std::ssize(points); ++i) {
        if (i != A && i != B && i != C && ear.PointInPolygon(points[i])) return false;
    }
    return true;
}

void Polygon::FindEar(int& A, int& B, int& C) const {
    for (A = 0; A < Count(); ++A) {
        B = (A + 1) % Count();
        C = (B + 1) % Count();
        if (FormsEar(Points, A, B, C)) return;
    }
}

void Polygon::RemoveEar(std::vector<Triangle>& triangles) {
    int A = 0;
    int B = 0;
    int C = 0;
    FindEar(A, B, C);
    // Without an ear, A equals Count(), so at() throws before the list or the polygon has changed.
    triangles.emplace_back(Points.at(A), Points.at(B), Points.at(C));
    // B is the tip of the ear. Once it is gone, A and C are neighbours, and the cut between them
    // is an edge of what is left.
    RemovePointFromArray(B);
}

void Polygon::RemovePointFromArray(int target) {
    if (target < 0 || target >= Count()) throw std::out_of_range("the polygon has no such point");
    Points.erase(Points.begin() + target);
}

std::vector<Triangle> Polygon::Triangulate() const {
    if (Count() < 3) throw std::out_of_range("the polygon has fewer than three points");
    Polygon rest(Points);
    // FormsEar reads the sign of an angle as for a clockwise outline. The other way round, it
    // would turn down the corners that point outwards.
    rest.OrientPolygonClockwise();
    std::vector<Triangle> triangles;
    while (rest.Count() > 3) rest.RemoveEar(triangles);
    triangles.emplace_back(rest.Points[0], rest.Points[1], rest.Points[2]);
    return triangles;
}

std::array<Vector2, 4> Polygon::FindSmallestBoundingRectangle() {
    ResetBoundingRect();
    // In a quarter turn the four lines together come to lie along every edge, one edge a step, and
    // after that the same rectangles return.
    for (int i = 0; i < NumPoints; ++i) CheckNextRectangle();
    return BestRectangle;
}

// NumPoints must be set before FindInitialControlPoints, which walks that many edges. BestArea
// must be raised before FindBoundingRectangle, which keeps a rectangle only if it is smaller.
void Polygon::ResetBoundingRect() {
    NumPoints = Count();
    FindInitialControlPoints();
    m_EdgeChecked.assign(NumPoints, false);
    m_CurrentControlPoint = 1;
    BestArea = std::numeric_limits<float>::max();
    FindBoundingRectangle();
    m_EdgeChecked.at(ControlPoints[m_CurrentControlPoint]) = true;
}

// Many triangles pass no check; the last attempt is then as good a start as any.
void Polygon::FindInitialControlPoints() {
    for (int i = 0; i < NumPoints; ++i) {
        if (CheckInitialControlPoints(i)) return;
    }
}

bool Polygon::CheckInitialControlPoints(int i) {
    const int n = NumPoints;
    Vector2 edge;
    FindDxDy(edge.x, edge.y, i);
    const auto edgeAt = [&](int k) {
        Vector2 other;
        FindDxDy(other.x, other.y, k);
        return other;
    };
    // Each walk covers every edge but the one at i, starting next to it.
    ControlPoints.fill(i);
    for (int walked = 1; walked < n; ++walked) {
        const int k = ((i - walked) % n + n) % n;
        // Strict, unlike the walk ahead: an edge at a right angle is passed over, so that the line
        // touches its start and still has that edge before it.
        if (glm::dot(edgeAt(k), edge) < 0) {
            ControlPoints[0] = (k + 1) % n;
            break;
        }
    }
    for (int walked = 1; walked < n; ++walked) {
        const int k = (i + walked) % n;
        if (glm::dot(edgeAt(k), edge) <= 0) {
            ControlPoints[2] = k;
            break;
        }
    }
    for (int walked = 0; walked < n - 1; ++walked) {
        const int k = (ControlPoints[2] + walked) % n;
        if (Cross(edgeAt(k), edge) <= 0) {
            ControlPoints[3] = k;
            break;
        }
    }
    if (ControlPoints[0] == i || ControlPoints[2] == i) return false;
    return ControlPoints[0] != ControlPoints[2] - 1;
}

void Polygon::FindBoundingRectangle() {
    Vector2 edge;
    FindDxDy(edge.x, edge.y, ControlPoints[m_CurrentControlPoint]);
    // At length 1: FindIntersection takes lines closer to parallel than a fixed measure for parallel, so
    // the short edges of a small polygon would otherwise make no corners at all.
    const Vector2 u = Normalized(Turned(edge, m_CurrentControlPoint));
    std::array<Vector2, 4> corners{};
    for (int side = 0; side < 4; ++side) {
        const Vector2 own = PointAt(ControlPoints[side]);
        const Vector2 next = PointAt(ControlPoints[(side + 1) % 4]);
        const Vector2 ownWay = Turned(u, 4 - side);
        const Vector2 nextWay = Turned(u, 3 - side);
        FindIntersection(own.x, own.y, own.x + ownWay.x, own.y + ownWay.y, next.x, next.y, next.x + nextWay.x,
                         next.y + nextWay.y, corners[side]);
    }
    CurrentRectangle = corners;
    CurrentArea = glm::distance(corners[0], corners[1]) * glm::distance(corners[1], corners[2]);
    if (CurrentArea < BestArea) {
        BestArea = CurrentArea;
        BestRectangle = CurrentRectangle;
    }
}

void Polygon::CheckNextRectangle() {
    if (m_CurrentControlPoint >= 0) {
        // The line lay along the edge that leaves its point, so the end of that edge is what it
        // touches next.
        int& moved = ControlPoints[m_CurrentControlPoint];
        moved = (moved + 1) % NumPoints;
    }
    // Each line's next edge, turned back to compare with that of the first line.
    std::array<Vector2, 4> headings;
    for (int line = 0; line < 4; ++line) {
        Vector2 edge;
        FindDxDy(edge.x, edge.y, ControlPoints[line]);
        headings[line] = Turned(edge, line);
    }
    int best = 0;
    for (int line = 1; line < 4; ++line) {
        // A cross above 0 means that this line has less far to turn than the best so far. The
        // smallest turn has to win, or another line would cut into the polygon.
        if (Cross(headings[best], headings[line]) > 0) best = line;
    }
    m_CurrentControlPoint = best;
    m_EdgeChecked.at(ControlPoints[best]) = true;
    FindBoundingRectangle();
}

void Polygon::FindDxDy(float& dx, float& dy, int i) const {
    const Vector2 edge = PointAt(i + 1) - PointAt(i);
    dx = edge.x;
    dy = edge.y;
}

bool Polygon::FindIntersection(float X1, float Y1, float X2, float Y2, float A1, float B1, float A2, float B2,
                               Vector2& intersect) {
    const float dx = X2 - X1;
    const float dy = Y2 - Y1;
    const float da = A2 - A1;
    const float db = B2 - B1;
    if (std::abs(static_cast<double>(dy * da - dx * db)) < 0.001) return false;
    // How far along the first line the crossing is, as a share of the way between its two points;
    // it may lie outside 0 to 1. For (0, 0) to (2, 0) and (1, -1) to (1, 1), it is 2 / 4, which
    // gives (1, 0).
    const float t = ((Y1 - B1) * da + (A1 - X1) * db) / (dx * db - dy * da);
    intersect = {X1 + dx * t, Y1 + dy * t};
    return true;
}

Vector2 Polygon::PointAt(int index) const {
    RequirePoints(*this);
    // The remainder of a negative index is negative, so the count is added: -1 among 4 points
    // becomes 3. With no points this would divide by 0, hence the check before it.
    return Points[(index % Count() + Count()) % Count()];
}

bool Triangle::SetIndices(std::span<const Vector2> points) {
    // In the order of Points, so that a corner's place there picks the index to write.
    const std::array indices{&A, &B, &C};
    std::array<bool, 3> found{};
    for (int i = 0; i < std::ssize(points); ++i) {
        // Takes the first corner that matches. If two corners coincide, the second is never found
        // and the result is false.
        const auto corner = std::ranges::find_if(Points, [&](Vector2 own) {
            return glm::dot(own - points[i], own - points[i]) < samePointDistanceSquared;
        });
        if (corner == Points.end()) continue;
        *indices.at(corner - Points.begin()) = i;
        found.at(corner - Points.begin()) = true;
        if (found[0] && found[1] && found[2]) return true;
    }
    return false;
}

}  // namespace Kvo
