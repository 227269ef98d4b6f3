#include "Framework/Maths/AngleExtensions.h"

#include <algorithm>
#include <cmath>

namespace AngleExtensions {
namespace {

float Normalize(float angle, float min, float turn) {
    const float max = min + turn;
    if (!std::isfinite(angle) || !std::isfinite(min) || (angle >= min && angle <= max)) return angle;
    // Whole turns are taken off at once, so that a huge angle costs no more than a small one. Coming
    // down from above, a whole number of turns ends at `max`; coming up from below, at `min`.
    const double rest = std::fmod(static_cast<double>(angle) - min, turn);
    const bool wraps = angle > max ? rest == 0 : rest < 0;
    return std::clamp(static_cast<float>(min + rest + (wraps ? turn : 0)), min, max);
}

}  // namespace

float NormalizeAngleInDegrees(float angle, float min) {
    return Normalize(angle, min, 360);
}

float NormalizeAngleInRadians(float angle, float min) {
    return Normalize(angle, min, _2PI);
}

Vector3 NormalizeEulerAngles(Vector3 euler) {
    for (int i = 0; i < 3; ++i) euler[i] = NormalizeAngleInDegrees(euler[i], -180);
    return euler;
}

}  // namespace AngleExtensions
