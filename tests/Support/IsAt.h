#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Engine/Maths/Vector.h"

namespace Engine {

/// Matches a Vector3 that is within rounding of that point.
MATCHER_P3(IsAt, x, y, z, "") {
    *result_listener << fmt::format("which is at {}, {}, {}", arg.x, arg.y, arg.z);
    return glm::distance(arg, Vector3(x, y, z)) < 1e-3f;
}

}  // namespace Engine
