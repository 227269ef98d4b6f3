#pragma once

#include "Framework/Prelude.h"

namespace Kvo {

using Vector3Int = glm::ivec3;

/// Integer vectors. Where one stands for a direction, and in `t`, the unit is a thousandth.
namespace KvoMath {

Vector3Int Vector3IntLerp(Vector3Int from, Vector3Int to, int t);
Vector3Int Vector3IntNormalize(Vector3Int vector);
inline Vector3Int normalized(Vector3Int vector) {
    return Vector3IntNormalize(vector);
}
int IntMagnitude(Vector3Int vector);
int IntDistance(Vector3Int a, Vector3Int b);
int Vector3IntDot(Vector3Int a, Vector3Int b);

inline bool IsNaN(Vector3 vector) {
    return glm::any(glm::isnan(vector));
}

}  // namespace KvoMath
}  // namespace Kvo
