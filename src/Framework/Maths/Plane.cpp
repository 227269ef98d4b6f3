/*
 * Builds a plane from a direction and a point, or from three points by way of GetNormal, and
 * projects directions onto it. The tangents, the distance and the projection matrix all rely on
 * normal having length 1.
 */
#include "Framework/Maths/Plane.h"

#include <stdexcept>

#include "Framework/Extensions/VectorExtensions.h"

namespace Kvo {

Plane::Plane(Vector3 direction, Vector3 point)
    : normal(Normalized(direction)),
      distanceToOrigin(-glm::dot(point, normal)),
      tangent1(Normalized(glm::cross(MostNormalAxis(normal), normal))),
      tangent2(Normalized(glm::cross(tangent1, normal))),
      onPlane(point) {}

Plane::Plane(Vector3 p0, Vector3 p1, Vector3 p2) : Plane(GetNormal(p0, p1, p2), p0) {
    P = {p0, p1, p2, p0};
}

Vector3 Plane::GetNormal(Vector3 p0, Vector3 p1, Vector3 p2) {
    const Vector3 u = P0Px(p0, p1);
    const Vector3 v = P0Px(p0, p2);
    // Both directions have length 1, so the dot is the cosine of the angle between them: 0.999
    // rules out anything within about 2.6 degrees of a line.
    if (std::abs(glm::dot(u, v)) > 0.999f) throw std::invalid_argument("The given points are aligned");
    return Normalized(glm::cross(u, v));
}

Vector3 Plane::P0Px(Vector3 p0, Vector3 px) {
    if (glm::distance(p0, px) < 0.001f) throw std::invalid_argument("2 points are too close");
    return glm::normalize(px - p0);
}

Plane Plane::SphereBackPlaneSeenFromPosition(Vector3 eye, Vector3 center, float radius) {
    const float distance = glm::distance(eye, center);
    const Vector3 sight = (center - eye) / distance;
    // At distance 5 and radius 3, the outline's plane lies 5 - 9 / 5 = 3.2 from the eye.
    return {-sight, eye + sight * (distance - radius * radius / distance)};
}

Vector3 Plane::ProjectedVector(Vector3 vector) {
    // Made once and kept, so normal must not change after the first call.
    if (!project) project = Sub(Matrix4(1), OuterProduct(normal, normal));
    return MultiplyVector(*project, vector);
}

void Plane::SetName(Vector3 position, std::string text) {
    namePos = position;
    name = std::move(text);
}

}  // namespace Kvo
