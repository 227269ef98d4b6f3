/*
 * Does vector arithmetic in whole numbers, going through 64-bit or unsigned steps so that overflow
 * wraps instead of being undefined.
 */
#include "Framework/Maths/KvoMath.h"

#include "Framework/Maths/CoreMath.h"

namespace Kvo::KvoMath {

using Core::Wrap;

Vector3Int Vector3IntLerp(Vector3Int from, Vector3Int to, int t) {
    return {Core::IntLerp(from.x, to.x, t), Core::IntLerp(from.y, to.y, t), Core::IntLerp(from.z, to.z, t)};
}

Vector3Int Vector3IntNormalize(Vector3Int vector) {
    const std::int64_t magnitude = IntMagnitude(vector);
    if (magnitude == 0) return {};
    // Scaling comes before dividing, to keep three digits: (3, 0, 4) has magnitude 5 and becomes
    // (600, 0, 800).
    for (int i = 0; i < 3; ++i) vector[i] = Wrap(Wrap(vector[i] * std::int64_t{1000}) / magnitude);
    return vector;
}

int IntMagnitude(Vector3Int vector) {
    // Three squares can reach 3 * 2^62, which fits unsigned but not signed 64 bits.
    std::uint64_t sum = 0;
    for (int i = 0; i < 3; ++i) sum += static_cast<std::uint64_t>(std::int64_t{vector[i]} * vector[i]);
    return Wrap(Core::LongSqrt(static_cast<std::int64_t>(sum)));
}

int IntDistance(Vector3Int a, Vector3Int b) {
    return IntMagnitude(glm::uvec3(b) - glm::uvec3(a));
}

int Vector3IntDot(Vector3Int a, Vector3Int b) {
    const glm::uvec3 products = glm::uvec3(a) * glm::uvec3(b);
    return static_cast<int>(products.x + products.y + products.z);
}

}  // namespace Kvo::KvoMath
