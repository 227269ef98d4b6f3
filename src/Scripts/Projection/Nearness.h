#pragma once

#include <cmath>

#include "Framework/Prelude.h"

/// Both forgive the rounding that a trip through a transform leaves.
inline bool IsSamePoint(Vector3 a, Vector3 b) {
    return glm::dot(a - b, a - b) < 1e-10f;
}

inline bool IsSameRotation(Quaternion a, Quaternion b) {
    return std::abs(glm::dot(a, b)) > 0.999999f;
}
