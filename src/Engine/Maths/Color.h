#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "Engine/Maths/Vector.h"

namespace Engine {

/// An sRGB colour with straight alpha, each channel from 0 to 1. It starts white, which tints nothing.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static const Color white, black, clear, grey, red, green, blue, yellow;

    /// Reads "#rgb", "#rrggbb", "#rrggbbaa" or the name of one of the colours above.
    static std::optional<Color> Parse(std::string_view text);
    static Color FromVector(Vector4 v) { return {v.r, v.g, v.b, v.a}; }

    Vector4 ToVector() const { return {r, g, b, a}; }

    /// Eight upper-case digits, alpha last, without the "#".
    std::string ToHex() const;

    Color operator*(Color other) const { return FromVector(ToVector() * other.ToVector()); }
    Color operator*(float factor) const { return FromVector(ToVector() * factor); }
    Color operator+(Color other) const { return FromVector(ToVector() + other.ToVector()); }
    bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
inline constexpr Color Color::yellow{1, 0.92f, 0.016f, 1};

inline Color Mix(Color from, Color to, float t) {
    return Color::FromVector(glm::mix(from.ToVector(), to.ToVector(), t));
}

}  // namespace Engine
