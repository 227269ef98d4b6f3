#pragma once

#include <limits>
#include <string_view>

#include "Framework/Maths/Plane.h"

/// Where planes, lines and spheres meet. A line or a ray is the points origin + t * direction.
namespace Kvo {

struct PlanePlaneIntersection {
    enum class Type { None, Line, Plane };

    PlanePlaneIntersection(const Plane& p0, const Plane& p1);

    Type type = Type::None;
    Vector3 O;  // the point of the line that is nearest to the origin
    Vector3 D;  // its direction
};

struct PlaneSphereIntersection {
    enum class eType { None, Circle, Point };

    PlaneSphereIntersection(const Plane& cutting, Vector3 center, float radius);

    Vector3 normal() const { return plane.normal; }
    Vector3 ProjectOnCircle(Vector3 point) const;

    eType type = eType::None;
    float distance = 0;  // of the sphere's centre from the plane, signed
    Vector3 onPlane;     // the centre of the circle
    float circleRadius = 0;
    Plane plane;
};

struct LineSphereIntersection {
    enum class eType { None, OnePoint, TwoPoints };

    LineSphereIntersection(Vector3 origin, Vector3 direction, Vector3 center, float radius);

    /// Shows nothing.
    void DrawGizmo(float /*size*/, std::string_view /*label*/) const {}

    eType type = eType::None;
    float t0 = std::numeric_limits<float>::infinity();  // the lesser
    float t1 = t0;
    Vector3 I0{t0};
    Vector3 I1{t1};
};

/// The first hit ahead; failing that, the nearest behind.
struct RaySphereIntersection {
    enum class eType { None, InFront, Behind };

    RaySphereIntersection(Vector3 origin, Vector3 direction, Vector3 center, float radius);

    /// Shows nothing.
    void DrawGizmo(float /*size*/, std::string_view /*label*/) const {}

    eType type = eType::None;
    Vector3 I;
    float t = 0;
};

/// Where the line through A1 and A2 comes nearest to that through B1 and B2. They must not be parallel.
struct DistanceBetween2Lines {
    /// Also fills in the points and their fractions.
    float ComputeDistance();

    bool OnA() const { return FA >= 0 && FA <= 1; }
    bool OnB() const { return FB >= 0 && FB <= 1; }
    float LengthA() const { return glm::distance(A1, A2); }
    float LengthB() const { return glm::distance(B1, B2); }

    Vector3 A1;
    Vector3 A2;
    Vector3 B1;
    Vector3 B2;
    Vector3 PA{};
    Vector3 PB{};
    float FA = 0;  // of the way from A1 to A2
    float FB = 0;
};

}  // namespace Kvo
