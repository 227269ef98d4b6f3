/*
 * Draws repeatable numbers by dividing a 32-bit xorshift state down to the range asked for.
 */
#include "Framework/Maths/Rand.h"

#include <algorithm>

#include "Framework/Maths/CoreMath.h"

namespace Kvo::Core {

void Rand::Initialize(std::uint32_t newSeed, int min, int max) {
    seed = newSeed;
    minVal = min;
    maxVal = max;
}

std::int64_t Rand::CalculateFactor(int min, int max) {
    const std::int64_t span = std::int64_t{max} - min;
    // An empty range gets 2^32, which is above every state, so the quotient is 0 and Next gives
    // min.
    return span > 0 ? std::int64_t{UINT32_MAX} / span : std::int64_t{UINT32_MAX} + 1;
}

std::uint32_t Rand::InternalNext() {
    seed ^= seed << 13;
    seed ^= seed >> 17;
    seed ^= seed << 5;
    return seed;
}

int Rand::Next() {
    return Next(minVal, maxVal);
}

int Rand::Next(int min, int max) {
    // A span of 3000000000 has a factor of 1, so the quotient can run past the maximum and is cut
    // off there.
    return Wrap(std::min<std::int64_t>(min + InternalNext() / CalculateFactor(min, max), std::max(min, max)));
}

}  // namespace Kvo::Core
