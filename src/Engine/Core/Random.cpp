/*
 * Turns raw 32-bit draws into floats and integers, one draw per number, and gives cosmetic effects
 * a generator of their own.
 */
#include "Engine/Core/Random.h"

#include <cstdlib>

#include "Engine/Core/Global.h"

namespace Engine {

float RandomGenerator::Value() {
    return static_cast<float>(Bits() >> 8) * 0x1p-24f;
}

float RandomGenerator::Range(float from, float to) {
    return from + (to - from) * Value();
}

int RandomGenerator::Range(int from, int to) {
    const std::int64_t span = std::int64_t{to} - from;
    // Scales the draw to the span without division: span 6 and draw 0x80000000 give 3. In 64 bits,
    // even INT_MIN to INT_MAX fits.
    const auto steps = static_cast<std::int64_t>(Bits() * static_cast<std::uint64_t>(std::abs(span)) >> 32);
    return static_cast<int>(span < 0 ? from - steps : from + steps);
}

RandomGenerator& Random() {
    return Global<RandomGenerator>();
}

namespace {

struct Cosmetic {
    RandomGenerator generator{RandomGenerator(Random()).Bits()};
};

}  // namespace

RandomGenerator& CosmeticRandom() {
    return Global<Cosmetic>().generator;
}

}  // namespace Engine
