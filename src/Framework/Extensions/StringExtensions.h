#pragma once

#include <string>
#include <string_view>

#include "Framework/Prelude.h"

namespace Kvo {

/// Rich-text markup round a text.
inline namespace StringExtensions {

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
