#include "Framework/Maths/AngleExtensions.h"

#include <cmath>

namespace AngleExtensions {
namespace {

constexpr float twoPi = 6.2831855f;

float Normalize(float angle, double min, double turn) {
    if (!std::isfinite(angle) || (angle >= min && angle <= min + turn)) return angle;
    // A whole number of turns ends at the end of the range that it comes to first.
    const double rest = std::fmod(angle - min, turn);
    const bool wraps = angle > min ? rest == 0 : rest < 0;
    return static_cast<float>(min + rest + (wraps ? turn : 0));
}

}  // namespace

float NormalizeAngleInDegrees(float angle, float min) {
    return Normalize(angle, min, 360);
}

float NormalizeAngleInRadians(float angle, float min) {
    return Normalize(angle, min, twoPi);
}

Vector3 NormalizeEulerAngles(Vector3 euler) {
    for (int i = 0; i < 3; ++i) euler[i] = NormalizeAngleInDegrees(euler[i], -180);
    return euler;
}

}  // namespace AngleExtensions
