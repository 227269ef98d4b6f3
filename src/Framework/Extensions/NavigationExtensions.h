#pragma once

#include "Engine/Navigation/NavMeshPath.h"
#include "Framework/Prelude.h"

namespace Kvo {
inline namespace NavigationExtensions {

/// The length of the path, and of the straight way to its first corner.
inline float GetLength(const NavMeshPath& path, Vector3 startPosition) {
    if (path.corners.empty()) return 0;
    return glm::distance(startPosition, path.corners.front()) + PathLength(path.corners);
}

}  // namespace NavigationExtensions
}  // namespace Kvo
