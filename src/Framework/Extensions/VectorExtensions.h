#pragma once

#include <cmath>

#include "Framework/Prelude.h"

namespace Kvo {
inline namespace Vector2Extensions {

inline Vector3 ToXY(Vector2 v, float z = 0) {
    return {v.x, v.y, z};
}
inline Vector3 ToYZ(Vector2 v, float x = 0) {
    return {x, v.x, v.y};
}
inline Vector3 ToXZ(Vector2 v, float y = 0) {
    return {v.x, y, v.y};
}
inline void ToXY(Vector2 v, Vector3& result, float z = 0) {
    result = ToXY(v, z);
}
inline void ToYZ(Vector2 v, Vector3& result, float x = 0) {
    result = ToYZ(v, x);
}
inline void ToXZ(Vector2 v, Vector3& result, float y = 0) {
    result = ToXZ(v, y);
}

inline float Cross(Vector2 u, Vector2 v) {
    return u.x * v.y - u.y * v.x;
}
inline float Dot(Vector2 u, Vector2 v) {
    return glm::dot(u, v);
}
inline bool IsZero(float f) {
    return std::abs(f) < 1e-5f;
}
inline bool IsAlmost(float a, float b) {
    return IsZero(a - b);
}

}  // namespace Vector2Extensions

inline namespace Vector3Extensions {

inline Vector2 FromXY(Vector3 v) {
    return {v.x, v.y};
}
inline Vector2 FromXZ(Vector3 v) {
    return {v.x, v.z};
}
inline Vector2 FromYZ(Vector3 v) {
    return {v.y, v.z};
}

/// Radians from `a` to `b`, positive when their cross product points up.
float RealAngle(Vector3 a, Vector3 b);

Matrix4 OuterProduct(Vector3 u, Vector3 v);

/// The world axis that is least like `v`, hence never parallel to it; and the one most like it.
Vector3 MostNormalAxis(Vector3 v);
Vector3 MostTangentAxis(Vector3 v);

}  // namespace Vector3Extensions

inline namespace Matrix4xExtensions {

inline Matrix4 Sub(const Matrix4& m0, const Matrix4& m1) {
    return m0 - m1;
}
inline Vector3 Position(const Matrix4& m) {
    return m[3];
}
inline Vector3 Scale(const Matrix4& m) {
    return {glm::length(m[0]), glm::length(m[1]), glm::length(m[2])};
}

/// The rotation of a matrix without scale, with w at 0 or above.
Quaternion Rotation(const Matrix4& m);

}  // namespace Matrix4xExtensions
}  // namespace Kvo
