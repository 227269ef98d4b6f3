#pragma once

#include <string_view>

namespace Engine {

// clang-format off
/// The names are also those of the columns of the translation tables.
enum class SystemLanguage {
    Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch, English,
    Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic, Indonesian, Italian,
    Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian, Russian, SerboCroatian,
    Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese, ChineseSimplified,
    ChineseTraditional, Hindi, Unknown,
};
// clang-format on

/// From ISO codes, such as "pt" and "BR". The country may be empty.
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

/// Arabic and Hebrew, whose lines and screens read from the right.
constexpr bool ReadsRightToLeft(SystemLanguage language) {
    return language == SystemLanguage::Arabic || language == SystemLanguage::Hebrew;
}

}  // namespace Engine
