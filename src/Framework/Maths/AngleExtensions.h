#pragma once

#include "Framework/Prelude.h"

/// Each brings an angle into the turn that begins at `min`, both ends included. One that is not finite
/// comes back as it is.
namespace AngleExtensions {

float NormalizeAngleInDegrees(float angle, float min);
float NormalizeAngleInRadians(float angle, float min);

/// Into -180..180.
Vector3 NormalizeEulerAngles(Vector3 euler);

}  // namespace AngleExtensions
