#pragma once

#include <array>
#include <limits>
#include <span>
#include <vector>

#include "Framework/Prelude.h"

namespace Kvo {

class Triangle;

/// A closed outline, with the search for the smallest rectangle round it. "Clockwise" is meant with y
/// pointing down: with y up, it is counter-clockwise. Whatever needs more points than it has throws
/// std::out_of_range.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Vector2> points) : Points(std::move(points)) {}

    /// Of the corner at `b`, between the rays to `a` and to `c`. The angle is in radians, from -pi to pi.
    static float GetAngle(Vector2 a, Vector2 b, Vector2 c);
    static float CrossProductLength(Vector2 a, Vector2 b, Vector2 c);
    static float DotProduct(Vector2 a, Vector2 b, Vector2 c);

    bool PointInPolygon(Vector2 point) const;

    /// Negative when it is clockwise.
    float SignedPolygonArea() const;
    float PolygonArea() const { return std::abs(SignedPolygonArea()); }
    bool PolygonIsOrientedClockwise() const { return SignedPolygonArea() < 0; }
    void OrientPolygonClockwise();
    bool PolygonIsConvex() const;
    Vector2 FindCentroid() const;

    /// An ear is a corner of a clockwise polygon that can be cut off, given as three indices in a row.
    static bool FormsEar(std::span<const Vector2> points, int A, int B, int C);

    /// Without an ear, as in some outlines that cross themselves, `A` ends at the number of points.
    void FindEar(int& A, int& B, int& C) const;

    /// Throws if there is no ear.
    void RemoveEar(std::vector<Triangle>& triangles);
    void RemovePointFromArray(int target);

    /// Two triangles fewer than it has points, each clockwise, in the order they were cut.
    std::vector<Triangle> Triangulate() const;

    // The rectangle search: four lines at right angles touch the polygon, and are turned from edge to edge.
    // It takes the polygon for convex, and not clockwise.
    std::array<Vector2, 4> FindSmallestBoundingRectangle();
    void ResetBoundingRect();
    void FindInitialControlPoints();
    bool CheckInitialControlPoints(int i);
    void FindBoundingRectangle();
    void CheckNextRectangle();
    void FindDxDy(float& dx, float& dy, int i) const;

    /// Of the line through (X1, Y1) and (X2, Y2) with that through (A1, B1) and (A2, B2). Leaves `intersect`
    /// as it was if they are parallel.
    static bool FindIntersection(float X1, float Y1, float X2, float Y2, float A1, float B1, float A2,
                                 float B2, Vector2& intersect);

    /// Counts round the outline, in either direction.
    Vector2 PointAt(int index) const;
    int Count() const { return static_cast<int>(Points.size()); }

    std::vector<Vector2> Points;
    int NumPoints = 0;
    std::vector<bool> m_EdgeChecked;
    std::array<int, 4> ControlPoints{};  // the points that the four lines touch
    int m_CurrentControlPoint = -1;      // the line that lies along an edge
    float CurrentArea = std::numeric_limits<float>::max();
    std::array<Vector2, 4> CurrentRectangle;
    float BestArea = std::numeric_limits<float>::max();
    std::array<Vector2, 4> BestRectangle;
};

/// Three points, and where they are in a longer list.
class Triangle : public Polygon {
public:
    Triangle(Vector2 p0, Vector2 p1, Vector2 p2) : Polygon({p0, p1, p2}) {}

    /// Says whether all three corners were found. The index of one that was not stays as it was.
    bool SetIndices(std::span<const Vector2> points);

    int A = 0;
    int B = 0;
    int C = 0;
};

}  // namespace Kvo
