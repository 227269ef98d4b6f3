/*
 * Builds rotations from angles or directions and reads angles back; the matrices here hold the
 * turned x, y and z axes as columns.
 */
#include "Engine/Maths/Vector.h"

#include <cmath>

namespace Engine {

Quaternion FromEuler(Vector3 degrees) {
    const Vector3 radians = glm::radians(degrees);
    return glm::angleAxis(radians.y, Axis::up) * glm::angleAxis(radians.x, Axis::right) *
           glm::angleAxis(radians.z, Axis::forward);
}

Vector3 ToEuler(Quaternion rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    // Taken as a length, the cosine of x is never negative, so x comes out in -90..90.
    const float cosX = std::hypot(m[0][1], m[1][1]);
    const float x = std::atan2(-m[2][1], cosX);
    // Looking straight up or down, y and z turn about the same axis: y takes it all.
    if (cosX < 1e-4f) return glm::degrees(Vector3(x, std::atan2(-m[0][2], m[0][0]), 0));
    return glm::degrees(Vector3(x, std::atan2(m[2][0], m[2][2]), std::atan2(m[0][1], m[1][1])));
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = Normalized(forward);
    if (z == Vector3(0)) return {};
    Vector3 x = Normalized(glm::cross(up, z));
    // When `up` runs along z the cross product is zero, so a shuffled copy of z stands in for it:
    // for z = (0, 1, 0) that is (1, 0, 0).
    if (x == Vector3(0)) x = Normalized(glm::cross(Vector3(z.y, z.z, -z.x), z));
    return glm::quat_cast(glm::mat3(x, glm::cross(z, x), z));
}

}  // namespace Engine
