#include "Framework/Extensions/VectorExtensions.h"

#include <algorithm>
#include <cmath>

namespace Kvo {
inline namespace Vector3Extensions {

float RealAngle(Vector3 a, Vector3 b) {
    const Vector3 cross = glm::cross(Normalized(a), Normalized(b));
    const float angle = std::atan2(glm::length(cross), glm::dot(Normalized(a), Normalized(b)));
    return cross.y >= 0 ? angle : -angle;
}

Matrix4 OuterProduct(Vector3 u, Vector3 v) {
    return glm::outerProduct(Vector4(u, 0), Vector4(v, 0));
}

Vector3 MostNormalAxis(Vector3 v) {
    return std::ranges::min({Axis::forward, Axis::right, Axis::up}, {},
                            [&](Vector3 axis) { return std::abs(glm::dot(axis, v)); });
}

Vector3 MostTangentAxis(Vector3 v) {
    return std::ranges::max({Axis::forward, Axis::right, Axis::up}, {},
                            [&](Vector3 axis) { return std::abs(glm::dot(axis, v)); });
}

}  // namespace Vector3Extensions

inline namespace Matrix4xExtensions {

Quaternion Rotation(const Matrix4& m) {
    // m[column][row]
    const auto half = [](float square) { return std::sqrt(std::max(0.f, square)) / 2; };
    const float w = half(1 + m[0][0] + m[1][1] + m[2][2]);
    Vector3 axis(half(1 + m[0][0] - m[1][1] - m[2][2]), half(1 - m[0][0] + m[1][1] - m[2][2]),
                 half(1 - m[0][0] - m[1][1] + m[2][2]));
    // These hold 4 w x, 4 w y and 4 w z.
    const Vector3 signs(m[1][2] - m[2][1], m[2][0] - m[0][2], m[0][1] - m[1][0]);
    const int largest = axis.x >= axis.y ? (axis.x >= axis.z ? 0 : 2) : (axis.y >= axis.z ? 1 : 2);
    if (w >= axis[largest]) {
        for (int i = 0; i < 3; ++i) axis[i] = axis[i] * signs[i] >= 0 ? axis[i] : -axis[i];
        return {w, axis.x, axis.y, axis.z};
    }
    // Near a half turn w, and with it the terms above, fade away: the symmetric terms, which hold 4 x y,
    // 4 x z and 4 y z, tell the signs from the largest component.
    for (int i = 0; i < 3; ++i) {
        if (i != largest && m[i][largest] + m[largest][i] < 0) axis[i] = -axis[i];
    }
    return {w, signs[largest] < 0 ? -axis : axis};
}

}  // namespace Matrix4xExtensions
}  // namespace Kvo
