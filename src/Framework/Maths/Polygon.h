#pragma once

#include <array>
#include <span>
#include <vector>

#include "Framework/Prelude.h"

namespace Kvo {

class Triangle;

/// A closed outline. "Clockwise" is meant with y pointing down: with y up, it is counter-clockwise.
/// Whatever needs more points than it has throws std::out_of_range.
class Polygon {
public:
    Polygon() = default;
    explicit Polygon(std::vector<Vector2> points) : Points(std::move(points)) {}

    /// Of the corner at `b`, between the rays to `a` and to `c`. The angle is in radians, from -pi to pi.
    static float GetAngle(Vector2 a, Vector2 b, Vector2 c);
    static float CrossProductLength(Vector2 a, Vector2 b, Vector2 c);
    static float DotProduct(Vector2 a, Vector2 b, Vector2 c);

    /// The edges of a clockwise polygon count as inside it.
    bool PointInPolygon(Vector2 point) const;

    /// Negative when it is clockwise.
    float SignedPolygonArea() const;
    float PolygonArea() const { return std::abs(SignedPolygonArea()); }
    bool PolygonIsOrientedClockwise() const { return SignedPolygonArea() < 0; }
    void OrientPolygonClockwise();
    bool PolygonIsConvex() const;
    Vector2 FindCentroid() const;

    /// An ear is a corner of a clockwise polygon that can be cut off, given as three indices in a row.
    static bool FormsEar(std::span<const Vector2> points, int a, int b, int c);
    void RemoveEar(std::vector<Triangle>& triangles);
    void RemovePointFromArray(int target);

    /// Throws if there is none, as in some outlines that cross themselves.
    std::array<int, 3> FindEar() const;

    /// Two triangles fewer than it has points, each clockwise.
    std::vector<Triangle> Triangulate() const;

    /// For a convex polygon that is not clockwise.
    std::array<Vector2, 4> FindSmallestBoundingRectangle() const;

    /// Counts round the outline, in either direction.
    Vector2 PointAt(int index) const;
    int Count() const { return static_cast<int>(Points.size()); }

    std::vector<Vector2> Points;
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
