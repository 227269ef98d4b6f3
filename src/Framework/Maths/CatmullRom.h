#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

#include "Framework/Prelude.h"

/// The uniform Catmull-Rom segment from p1, where t is 0, to p2, where it is 1, shaped by their neighbours
/// p0 and p3. A point is a Vector3 or a Vector2; for Get and the derivatives, also a float.
namespace Kvo::CatmullRom {

template <class Point>
Point Get(Point p0, Point p1, Point p2, Point p3, float t) {
    const Point cubic = 3.f * (p1 - p2) + p3 - p0;
    return 0.5f * (2.f * p1 + (p2 - p0 + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3 + cubic * t) * t) * t);
}

template <class Point>
Point GetFirstDerivative(Point p0, Point p1, Point p2, Point p3, float t) {
    return 0.5f * ((p2 - p0) + 2.f * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t +
                   3.f * (3.f * p1 - p0 - 3.f * p2 + p3) * t * t);
}

template <class Point>
Point GetSecondDerivative(Point p0, Point p1, Point p2, Point p3, float t) {
    return 0.5f * (2.f * (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) + 6.f * (3.f * p1 - p0 - 3.f * p2 + p3) * t);
}

inline float sqr(float v) {
    return v * v;
}

/// The step of t that covers about that distance from here.
template <class Point>
float WorldDistanceToSplineDistance(Point p0, Point p1, Point p2, Point p3, float t, float worldDistance) {
    const float speed = glm::length(GetFirstDerivative(p0, p1, p2, p3, t));
    return worldDistance / std::max(speed, std::numeric_limits<float>::denorm_min());
}

/// The largest float where the curve stands still.
template <class Point>
float GetCurvature(Point p0, Point p1, Point p2, Point p3, float t) {
    const Point velocity = GetFirstDerivative(p0, p1, p2, p3, t);
    const Point acceleration = GetSecondDerivative(p0, p1, p2, p3, t);
    const float speed = glm::length(velocity);
    if (speed < std::numeric_limits<float>::denorm_min()) return std::numeric_limits<float>::max();
    float bend = 0;
    if constexpr (Point::length() == 2) {
        bend = std::abs(velocity.x * acceleration.y - velocity.y * acceleration.x);
    } else {
        bend = glm::length(glm::cross(velocity, acceleration));
    }
    return bend / (speed * speed * speed);
}

}  // namespace Kvo::CatmullRom

namespace Kvo {
namespace CatmullRom2D = CatmullRom;
}
