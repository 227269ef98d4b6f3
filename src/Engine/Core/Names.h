#pragma once

#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

/// The name of a type with its namespaces, joined by dots: "Kvo.BaseWindow".
std::string FullTypeName(const std::type_info& type);

/// The name of a type alone: "BaseWindow".
std::string ShortTypeName(const std::type_info& type);

/// "unknown field 'colour'; did you mean 'color'?", naming the nearest of the known names.
std::string UnknownName(std::string_view kind, std::string_view name, std::span<const std::string> known);

bool EqualIgnoringCase(std::string_view a, std::string_view b);

/// What follows the last "/" of a path: "Popups/Dialog" gives "Dialog", and "Dialog" itself.
std::string_view BareName(std::string_view path);

/// The pieces between separators, empty ones included.
std::vector<std::string_view> Split(std::string_view text, char separator);

}  // namespace Engine
