#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed: x to the right, y up, z away from the viewer. Angles are degrees. Vectors
/// start at zero, rotations and matrices at identity.
namespace Engine {

using Vector2 = glm::vec2;
using Vector2Int = glm::ivec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

namespace Axis {
inline const Vector3 right{1, 0, 0};
inline const Vector3 up{0, 1, 0};
inline const Vector3 forward{0, 0, 1};
}  // namespace Axis

/// The rotation about z, then x, then y.
Quaternion FromEuler(Vector3 degrees);

/// The inverse of FromEuler, each angle in -180..180.
Vector3 ToEuler(Quaternion rotation);

/// The rotation that turns z toward `forward`, keeping y as near to `up` as it can.
Quaternion LookRotation(Vector3 forward, Vector3 up = Axis::up);

inline Vector3 MultiplyPoint(const Matrix4& matrix, Vector3 point) {
    return matrix * Vector4(point, 1);
}

inline Vector3 MultiplyVector(const Matrix4& matrix, Vector3 vector) {
    return matrix * Vector4(vector, 0);
}

/// The vector at length 1, or zero when it is too short to have a direction.
template <glm::length_t size>
glm::vec<size, float> Normalized(glm::vec<size, float> vector) {
    const float length = glm::length(vector);
    return length > 1e-5f ? vector / length : glm::vec<size, float>(0);
}

}  // namespace Engine
