#pragma once

#include <span>
#include <vector>

#include "Engine/Maths/Vector.h"

namespace Engine {

enum class PathStatus {
    Complete,
    Partial,  // the goal is cut off, and the path ends as near to it as it can
    Invalid,  // one of the ends is too far from any walkable ground
};

/// A walk in straight lines. A valid path has at least one corner, and no two in a row coincide. Its
/// ends are the points of the ground nearest to those that were asked for.
struct NavMeshPath {
    bool IsValid() const { return status != PathStatus::Invalid; }

    PathStatus status = PathStatus::Invalid;
    std::vector<Vector3> corners;
};

inline float PathLength(std::span<const Vector3> corners) {
    float length = 0;
    for (std::size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace Engine
