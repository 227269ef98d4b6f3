/*
 * Solves each meeting in the constructor and leaves the answer in public fields, with the type
 * telling which of them were filled in. Lines and rays share one quadratic and differ in the roots
 * they take. The distance between two lines is instead worked out on request from its four points.
 */
#include "Framework/Maths/Intersections.h"

#include <cmath>

namespace Kvo {
namespace {

/// The equation in t of a line that meets a sphere.
struct SphereEquation {
    // Setting the distance from the centre to the radius gives a * t * t - q * t + c = 0. From the
    // origin along (1, 0, 0) to a sphere of radius 1 at (5, 0, 0), q is 10 and the discriminant 4,
    // so the roots are 4 and 6.
    SphereEquation(Vector3 origin, Vector3 direction, Vector3 center, float radius)
        : a(glm::dot(direction, direction)),
          q(2 * glm::dot(direction, center - origin)),
          discriminant(q * q - 4 * a * (glm::dot(center - origin, center - origin) - radius * radius)) {}

    /// The nearer root for -1, the farther for 1, and the middle for 0.
    float Root(float side) const { return (q + side * std::sqrt(discriminant)) / (2 * a); }

    float a;
    float q;
    float discriminant;
};

}  // namespace

PlanePlaneIntersection::PlanePlaneIntersection(const Plane& p0, const Plane& p1) {
    const float cosine = glm::dot(p0.normal, p1.normal);
    const float e0 = p0.distanceToOrigin;
    const float e1 = p1.distanceToOrigin;
    if (std::abs(cosine) >= 0.9999f) {
        // Opposite normals describe the same plane with opposite distances, so the sign is turned
        // before comparing.
        const float gap = e0 - (cosine >= 0 ? e1 : -e1);
        if (gap * gap < 1e-6f) type = Type::Plane;
        return;
    }
    type = Type::Line;
    const float k = 1 / (1 - cosine * cosine);
    // This solves dot(normal, O) = -distanceToOrigin for both planes. The parallel case has
    // already returned, so the divisor is above zero.
    O = (p0.normal * (cosine * e1 - e0) + p1.normal * (cosine * e0 - e1)) * k;
    D = Normalized(glm::cross(p0.normal, p1.normal));
}

PlaneSphereIntersection::PlaneSphereIntersection(const Plane& cutting, Vector3 center, float radius)
    : distance(cutting.Distance(center)), onPlane(cutting.ProjectedPoint(center)), plane(cutting) {
    if (radius * radius > distance * distance) {
        type = eType::Circle;
        // Pythagoras: radius 5 at distance 3 cuts a circle of radius 4.
        circleRadius = std::sqrt(radius * radius - distance * distance);
    } else if (std::abs(std::abs(distance) - radius) < 1e-5f) {
        type = eType::Point;
    }
}

Vector3 PlaneSphereIntersection::ProjectOnCircle(Vector3 point) const {
    return onPlane + Normalized(plane.ProjectedPoint(point) - onPlane) * circleRadius;
}

LineSphereIntersection::LineSphereIntersection(Vector3 origin, Vector3 direction, Vector3 center,
                                               float radius) {
    const SphereEquation equation(origin, direction, center, radius);
    // A miss keeps the infinite defaults.
    if (equation.discriminant < 0) return;
    // A tiny discriminant counts as touching, and both results then take the middle root.
    const bool grazes = equation.discriminant < 1e-4f;
    type = grazes ? eType::OnePoint : eType::TwoPoints;
    t0 = equation.Root(grazes ? 0 : -1);
    t1 = equation.Root(grazes ? 0 : 1);
    I0 = origin + t0 * direction;
    I1 = origin + t1 * direction;
}

RaySphereIntersection::RaySphereIntersection(Vector3 origin, Vector3 direction, Vector3 center,
                                             float radius) {
    const SphereEquation equation(origin, direction, center, radius);
    if (equation.discriminant < 0) return;
    // The nearer root is used if it is not negative. Otherwise the farther one is the way out from
    // inside the sphere, or the nearest hit behind: of -6 and -4 it takes -4.
    t = equation.q >= std::sqrt(equation.discriminant) ? equation.Root(-1) : equation.Root(1);
    type = t >= 0 ? eType::InFront : eType::Behind;
    I = origin + t * direction;
}

float DistanceBetween2Lines::ComputeDistance() {
    const Vector3 alongA = A2 - A1;
    const Vector3 alongB = B2 - B1;
    const Vector3 across = glm::cross(alongA, alongB);
    // Parallel lines make the divisor zero. The fractions are not clamped, so the nearest points
    // may lie beyond the given ends.
    FA = glm::dot(glm::cross(B1 - A1, alongB), across) / glm::dot(across, across);
    FB = glm::dot(glm::cross(B1 - A1, alongA), across) / glm::dot(across, across);
    PA = A1 + alongA * FA;
    PB = B1 + alongB * FB;
    return glm::distance(PA, PB);
}

}  // namespace Kvo
