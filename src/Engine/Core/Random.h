#pragma once

#include <cstdint>
#include <random>

namespace Engine {

/// Random numbers that are the same for a seed on every platform.
class RandomGenerator {
public:
    explicit RandomGenerator(std::uint32_t seed = 0) : bits(seed) {}

    std::uint32_t Bits() { return static_cast<std::uint32_t>(bits()); }

    /// From 0 up to, but not including, 1.
    float Value();

    float Range(float from, float to);

    /// From `from` toward `to`, never reaching it. Equal bounds give that number.
    int Range(int from, int to);

private:
    std::mt19937 bits;
};

/// The game's one generator, seeded by the runtime. Drawing must never take from it.
RandomGenerator& Random();

/// For what is only seen or heard and never decides the play: particles, the variations of a sound.
/// Seeded from a copy of the game's generator on first use, so drawing from it, however much, never
/// moves the game's draws.
RandomGenerator& CosmeticRandom();

}  // namespace Engine
