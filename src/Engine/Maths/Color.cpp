/*
 * Converts colours from text to channels and back; what ToHex writes, Parse can read once a "#" is
 * put in front.
 */
#include "Engine/Maths/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>

#include <fmt/format.h>

namespace Engine {

std::optional<Color> Color::Parse(std::string_view text) {
    static constexpr std::pair<std::string_view, Color> named[] = {
        {"white", white}, {"black", black}, {"clear", clear}, {"grey", grey},
        {"red", red},     {"green", green}, {"blue", blue},   {"yellow", yellow}};
    for (const auto& [name, color] : named) {
        if (text == name) return color;
    }
    if (!text.starts_with('#')) return std::nullopt;

    std::string digits(text.substr(1));
    // Short forms are widened to eight digits: "#08f" becomes "0088ff" and then "0088ffff", which
    // is opaque.
    if (digits.size() == 3) digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    if (digits.size() == 6) digits += "ff";
    std::uint32_t bits = 0;
    const char* end = digits.data() + digits.size();
    // Reading stops at the first character that is no hex digit, so "#12345g" fails because the
    // end is not reached.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, bits, 16).ptr != end) return std::nullopt;
    return FromVector(Vector4(bits >> 24, bits >> 16 & 255, bits >> 8 & 255, bits & 255) / 255.f);
}

std::string Color::ToHex() const {
    // Clamping keeps a channel to two digits; 0.5 gives 127.5, which rounds to 128, or "80".
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b), byte(a));
}

}  // namespace Engine
