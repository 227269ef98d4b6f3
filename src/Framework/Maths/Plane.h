#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Framework/Prelude.h"

namespace Kvo {

/// The points X for which normal . X + distanceToOrigin is 0.
struct Plane {
    /// With a zero direction, the normal and the tangents are zero too.
    Plane(Vector3 direction, Vector3 point);

    /// Throws as GetNormal does.
    Plane(Vector3 p0, Vector3 p1, Vector3 p2);

    /// Throws if the points are in a line, or two of them too close.
    static Vector3 GetNormal(Vector3 p0, Vector3 p1, Vector3 p2);

    /// The direction from one point to the other. Throws if they are too close.
    static Vector3 P0Px(Vector3 p0, Vector3 px);

    /// The plane of the sphere's outline as the eye sees it, facing the eye.
    static Plane SphereBackPlaneSeenFromPosition(Vector3 eye, Vector3 center, float radius);

    /// Negative behind it.
    float Distance(Vector3 point) const { return glm::dot(normal, point) + distanceToOrigin; }
    Vector3 ProjectedPoint(Vector3 point) const { return point - normal * Distance(point); }
    Vector3 SymetricPoint(Vector3 point) const { return point - 2.f * normal * Distance(point); }
    /// The direction as it lies in the plane.
    Vector3 ProjectedVector(Vector3 vector);

    /// A label for debugging, and where it goes.
    void SetName(Vector3 position, std::string text);

    /// Planes show nothing.
    void DrawGizmo(float /*size*/) const {}

    Vector3 normal;
    float distanceToOrigin = 0;
    Vector3 tangent1;
    Vector3 tangent2;
    Vector3 onPlane;  // the point that it was made from
    Vector3 namePos;
    std::string name;
    std::vector<Vector3> P;  // the closed outline of the three points that it was made from, if it was
    std::optional<Matrix4> project;  // onto the plane, made when first needed
};

}  // namespace Kvo
