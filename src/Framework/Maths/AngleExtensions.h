#pragma once

#include "Framework/Prelude.h"

/// Each brings an angle into the turn that begins at `min`, both ends included: a whole number of turns
/// away from an end comes to that end. An angle or a `min` that is not finite comes back as it is.
namespace AngleExtensions {

inline constexpr float _2PI = 6.2831855f;

float NormalizeAngleInDegrees(float angle, float min);
float NormalizeAngleInRadians(float angle, float min);

/// Into -180..180.
Vector3 NormalizeEulerAngles(Vector3 euler);

}  // namespace AngleExtensions
