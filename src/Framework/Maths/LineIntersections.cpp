/*
 * Finds crossings in the plane by slopes or cross products, and sphere hits by a quadratic. The XZ
 * variant drops the height, reuses the flat solution and puts the height back.
 */
#include "Framework/Maths/LineIntersections.h"

#include <cmath>

namespace Kvo {
inline namespace Vector2Extensions {

std::optional<Vector2> FindInterSection(Vector2 p0, Vector2 k0, Vector2 p1, Vector2 k1) {
    // An upright second line has no slope, so the lines change places. This happens once at most,
    // as two upright lines give nothing.
    if (k1.x == 0) return k0.x == 0 ? std::nullopt : FindInterSection(p1, k1, p0, k0);
    const float slope = k1.y / k1.x;
    const float approach = k0.x * slope - k0.y;
    if (approach == 0) return std::nullopt;
    // From (0, 0) along (1, 1) to the level line through (0, 2), the approach is -1 and the factor
    // 2, giving (2, 2).
    return p0 + k0 * (((p0.y - p1.y) - slope * (p0.x - p1.x)) / approach);
}

bool Intersection(Vector2& result, Vector2 p0, Vector2 k0, Vector2 p1, Vector2 k1) {
    const auto crossing = FindInterSection(p0, k0, p1, k1);
    // Without a crossing the caller's value stays as it was.
    result = crossing.value_or(result);
    return crossing.has_value();
}

SegmentCrossing LineSegmentsIntersect(Vector2 p0, Vector2 p1, Vector2 q0, Vector2 q1) {
    const float determinant = Cross(p1 - p0, q1 - q0);
    // Parallel segments count as not crossing, even where they overlap on one line.
    if (IsZero(determinant)) return {};
    const float ratioP = Cross(q0 - p0, q1 - q0) / determinant;
    const float ratioQ = Cross(q0 - p0, p1 - p0) / determinant;
    const bool crosses = ratioP >= 0 && ratioP <= 1 && ratioQ >= 0 && ratioQ <= 1;
    return {crosses, crosses ? p0 + (p1 - p0) * ratioP : Vector2(), ratioP, ratioQ};
}

}  // namespace Vector2Extensions

inline namespace Vector3Extensions {

bool IntersectionXZ(Vector3& result, Vector3 p0, Vector3 k0, Vector3 p1, Vector3 k1) {
    const auto crossing = FindInterSection(FromXZ(p0), FromXZ(k0), FromXZ(p1), FromXZ(k1));
    if (crossing) result = ToXZ(*crossing, result.y);
    return crossing.has_value();
}

std::optional<Vector3> RayIntersectSphere(Vector3 origin, Vector3 direction, Vector3 center, float radius) {
    const Vector3 away = origin - center;
    const float a2 = 2 * glm::dot(direction, direction);
    const float b = -2 * glm::dot(direction, away);
    // a2 is already doubled, so 2 * a2 stands for the usual 4 * a.
    const float discriminant = b * b - 2 * a2 * (glm::dot(away, away) - radius * radius);
    if (a2 == 0 || discriminant < 0) return std::nullopt;
    // The lesser root comes first, so the entry point wins; from inside the sphere it is negative
    // and the exit is returned.
    for (const float root : {-std::sqrt(discriminant), std::sqrt(discriminant)}) {
        const float t = (b + root) / a2;
        if (t > 0) return origin + direction * t;
    }
    return std::nullopt;
}

}  // namespace Vector3Extensions
}  // namespace Kvo
