#pragma once

#include <vector>

#include "Framework/Prelude.h"

/// Cubic Hermite curves. Along a segment t runs from 0 to 1, and beyond that the same cubic goes on.
namespace Kvo {

/// From P0 to P1, with the derivative T0 at its start and T1 at its end.
template <class Vector>
class HermiteSegment {
public:
    static constexpr int Length = 2;

    HermiteSegment() = default;
    HermiteSegment(Vector P0, Vector P1, Vector T0, Vector T1)
        : P0(P0),
          P1(P1),
          T0(T0),
          T1(T1),
          cache_calcA(2.f * (P0 - P1) + T0 + T1),
          cache_calcB(3.f * (P1 - P0) - 2.f * T0 - T1) {}

    static Vector Spline(Vector P0, Vector P1, Vector T0, Vector T1, float t) {
        return HermiteSegment(P0, P1, T0, T1).Interpolate(t);
    }

    void Set(Vector from, Vector to, Vector fromTangent, Vector toTangent) {
        *this = {from, to, fromTangent, toTangent};
    }

    Vector Interpolate(float t) const { return ((cache_calcA * t + cache_calcB) * t + T0) * t + P0; }
    Vector SplineTangent(float t) const { return (3.f * cache_calcA * t + 2.f * cache_calcB) * t + T0; }

    // Change them through Set, which works out the coefficients again.
    Vector P0;
    Vector P1;
    Vector T0;
    Vector T1;
    Vector cache_calcA;  // of t cubed
    Vector cache_calcB;  // of t squared
};

using SimpleCubicSpline = HermiteSegment<Vector3>;
using SimpleCubicSpline2D = HermiteSegment<Vector2>;

/// A segment in whole numbers. Its t is in thousandths and is clamped; products wrap round at 32 bits.
class HermiteSegmentInt {
public:
    static constexpr int rangeMax = 1000;

    HermiteSegmentInt(glm::ivec3 P0, glm::ivec3 P1, glm::ivec3 T0, glm::ivec3 T1);

    glm::ivec3 Interpolate(int t) const;
    glm::ivec3 SplineTangent(int t) const;

    // Unsigned, so that sums and products wrap round.
    glm::uvec3 P0;
    glm::uvec3 P1;
    glm::uvec3 T0;
    glm::uvec3 T1;
    glm::uvec3 cache_calcA;
    glm::uvec3 cache_calcB;
};

namespace Internal {
void CheckSplinePoints(std::size_t points, std::size_t tangents);
}

/// Segments from point to point, each known by its first. One that does not exist throws.
template <class Segment, class Vector, class Parameter>
class HermiteChain {
public:
    /// Throws unless there are two points or more, with a tangent each.
    HermiteChain(const std::vector<Vector>& points, const std::vector<Vector>& tangents) {
        Internal::CheckSplinePoints(points.size(), tangents.size());
        for (std::size_t i = 1; i < points.size(); ++i)
            segments.emplace_back(points[i - 1], points[i], tangents[i - 1], tangents[i]);
    }

    static Vector Spline(Vector P0, Vector P1, Vector T0, Vector T1, Parameter t) {
        return Segment(P0, P1, T0, T1).Interpolate(t);
    }

    /// In points.
    int Length() const { return static_cast<int>(segments.size()) + 1; }

    Vector Interpolate(int firstPointIndex, Parameter t) const {
        return segments.at(firstPointIndex).Interpolate(t);
    }
    Vector SplineTangent(int firstPointIndex, Parameter t) const {
        return segments.at(firstPointIndex).SplineTangent(t);
    }

private:
    std::vector<Segment> segments;
};

using CubicSpline = HermiteChain<SimpleCubicSpline, Vector3, float>;
using CubicSplineInt = HermiteChain<HermiteSegmentInt, glm::ivec3, int>;

}  // namespace Kvo
