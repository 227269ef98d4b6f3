#pragma once

#include <array>
#include <concepts>
#include <cstdint>

namespace Kvo::Core {

class Rational;

/// Integer results wrap round where they don't fit.
inline namespace CoreMath {

/// The low 32 bits. Integer formulas are worked out in 64 bits and brought back with this.
constexpr int Wrap(std::int64_t value) {
    return static_cast<int>(value);
}

/// Rounded down; for numbers of 0 or more.
int IntSqrt(int num);
std::int64_t LongSqrt(std::int64_t num);

constexpr int Max(int a, int b) {
    return a > b ? a : b;
}
constexpr int Min(int a, int b) {
    return a < b ? a : b;
}
constexpr int Abs(int i) {
    return i < 0 ? Wrap(-std::int64_t{i}) : i;
}
constexpr int Squared(int i) {
    return Wrap(std::int64_t{i} * i);
}

/// Unlike std::clamp it takes crossed bounds, testing the upper first; not-a-number gives `min`.
template <class T>
constexpr T Clamp(T x, T min, T max) {
    return x > max ? max : x >= min ? x : min;
}

/// `t` is clamped to 0..1.
template <std::floating_point T>
constexpr T Lerp(T a, T b, T t) {
    t = Clamp<T>(t, 0, 1);
    return t * b + (1 - t) * a;
}

/// How far `value` has come from `from` to `to`, within 0..1.
template <std::floating_point T>
constexpr T InverseLerp(T from, T to, T value) {
    if (from == to) return value < to ? 1 : 0;
    const T t = (value - from) / (to - from);
    return t < 0 ? 0 : t > 1 ? 1 : t;
}

/// `t` is in thousandths, clamped to 0..1000.
int IntLerp(int a, int b, int t);

/// Throws if the range is empty.
Rational IntInverseLerp(int min, int max, int val);

/// The low half first.
constexpr std::array<int, 2> LongToInts(std::int64_t a) {
    return {Wrap(a), Wrap(a >> 32)};
}
constexpr std::int64_t IntsToLong(int a1, int a2) {
    return std::int64_t{a2} << 32 | static_cast<std::uint32_t>(a1);
}

}  // namespace CoreMath
}  // namespace Kvo::Core
