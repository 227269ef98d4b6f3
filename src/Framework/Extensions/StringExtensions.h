#pragma once

#include <string>
#include <string_view>

#include "Framework/Prelude.h"

namespace Kvo {

inline namespace StringExtensions {

/// Replaces every occurrence, such as of "%player%" in a localized text.
std::string Replace(std::string_view text, std::string_view from, std::string_view to);

/// Rich-text markup round a text.
std::string InColor(std::string_view text, Color color);
std::string InColor(std::string_view text, std::string_view colorName);
std::string InRed(std::string_view text);
std::string InGreen(std::string_view text);
std::string InCyan(std::string_view text);
std::string InYellow(std::string_view text);
std::string InBlue(std::string_view text);
std::string InSize(std::string_view text, int size);
std::string InSizeRatio(std::string_view text, float ratio);
std::string AtPos(std::string_view text, float ratio);
std::string InBold(std::string_view text);
std::string InItalic(std::string_view text);

}  // namespace StringExtensions
}  // namespace Kvo
