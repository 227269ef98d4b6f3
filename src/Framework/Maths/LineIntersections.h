#pragma once

#include <optional>

#include "Framework/Extensions/VectorExtensions.h"

/// Where lines and segments cross, and where a ray first meets a sphere, as plain values. A line is a point
/// and a direction, a segment its two ends. Intersections, beside this, also meets planes and says how.
namespace Kvo {
inline namespace Vector2Extensions {

/// Where the line through `p0` along `k0` crosses that through `p1` along `k1`.
std::optional<Vector2> FindInterSection(Vector2 p0, Vector2 k0, Vector2 p1, Vector2 k1);
bool Intersection(Vector2& result, Vector2 p0, Vector2 k0, Vector2 p1, Vector2 k1);

struct SegmentCrossing {
    explicit operator bool() const { return crosses; }

    bool crosses = false;
    Vector2 intersection;

    // How far along each segment their lines cross; -1 if they are parallel.
    float ratioP = -1;
    float ratioQ = -1;
};

/// Their ends count.
SegmentCrossing LineSegmentsIntersect(Vector2 p0, Vector2 p1, Vector2 q0, Vector2 q1);

}  // namespace Vector2Extensions

inline namespace Vector3Extensions {

/// The lines as seen from above; `result` keeps its height.
bool IntersectionXZ(Vector3& result, Vector3 p0, Vector3 k0, Vector3 p1, Vector3 k1);

/// The first hit ahead of the origin, and nothing for a sphere wholly behind it (where
/// RaySphereIntersection gives the nearest hit behind).
std::optional<Vector3> RayIntersectSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius);

}  // namespace Vector3Extensions
}  // namespace Kvo
