#pragma once

#include <cstdint>

namespace Kvo::Core {

/// A small xorshift generator with a seed of its own. Seeded with 0, it gives nothing but its minimum.
/// Play draws from Random() instead, so that the game's one seed decides everything that happens.
class Rand {
public:
    Rand(std::uint32_t seed, int minVal, int maxVal) { Initialize(seed, minVal, maxVal); }
    Rand(int seed, int minVal, int maxVal) : Rand(static_cast<std::uint32_t>(seed), minVal, maxVal) {}

    void Initialize(std::uint32_t newSeed, int min, int max);

    /// How many states fall to each number of the range.
    static std::int64_t CalculateFactor(int min, int max);

    std::uint32_t InternalNext();
    int Next();
    int Next(int min, int max);

private:
    std::uint32_t seed = 0;
    int minVal = 0;
    int maxVal = 0;
};

}  // namespace Kvo::Core
