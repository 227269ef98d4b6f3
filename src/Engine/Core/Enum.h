#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

#include "Engine/Core/Names.h"

namespace Engine {
namespace Detail {

/// The compiler spells `value` out in this function's signature: by name if it has one, else as a cast.
template <auto value>
consteval std::string_view SpellEnum() {
    std::string_view text = __PRETTY_FUNCTION__;
    text.remove_suffix(1);
    text.remove_prefix(text.find_last_of(" :)") + 1);
    return text[0] >= '0' && text[0] <= '9' ? std::string_view() : text;
}

}  // namespace Detail

/// The names of a scoped enumeration's values from 0 to 63, by value; empty where there is none.
template <class Enum>
inline constexpr auto enumNames = []<int... values>(std::integer_sequence<int, values...>) {
    return std::array{Detail::SpellEnum<static_cast<Enum>(values)>()...};
}(std::make_integer_sequence<int, 64>());

template <class Enum>
constexpr std::string_view EnumName(Enum value) {
    const auto index = static_cast<std::size_t>(value);
    return index < enumNames<Enum>.size() ? enumNames<Enum>[index] : std::string_view();
}

/// The value of that name, in any case.
template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
    for (std::size_t i = 0; !name.empty() && i < enumNames<Enum>.size(); ++i) {
        if (EqualIgnoringCase(enumNames<Enum>[i], name)) return static_cast<Enum>(i);
    }
    return std::nullopt;
}

}  // namespace Engine
