/*
 * Finds a language by its code in a constant table, except for Chinese, where the country decides.
 */
#include "Engine/Platform/SystemLanguage.h"

#include <algorithm>
#include <utility>

namespace Engine {
namespace {

using enum SystemLanguage;

// clang-format off
constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
    {"af", Afrikaans}, {"ar", Arabic}, {"be", Belarusian}, {"bg", Bulgarian}, {"bs", SerboCroatian},
    {"ca", Catalan}, {"cs", Czech}, {"da", Danish}, {"de", German}, {"el", Greek}, {"en", English},
    {"es", Spanish}, {"et", Estonian}, {"eu", Basque}, {"fi", Finnish}, {"fo", Faroese}, {"fr", French},
    {"he", Hebrew}, {"hi", Hindi}, {"hr", SerboCroatian}, {"hu", Hungarian}, {"id", Indonesian},
    {"is", Icelandic}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean}, {"lt", Lithuanian},
    {"lv", Latvian}, {"nb", Norwegian}, {"nl", Dutch}, {"nn", Norwegian}, {"no", Norwegian},
    {"pl", Polish}, {"pt", Portuguese}, {"ro", Romanian}, {"ru", Russian}, {"sk", Slovak},
    {"sl", Slovenian}, {"sr", SerboCroatian}, {"sv", Swedish}, {"th", Thai}, {"tr", Turkish},
    {"uk", Ukrainian}, {"vi", Vietnamese},
};
// clang-format on

}  // namespace

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    // Taiwan, Hong Kong and Macau use traditional characters; any other country, or none, counts
    // as simplified. The plain Chinese value is never returned.
    if (language == "zh") {
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    }
    // The match is exact, so "pt" gives Portuguese but "PT" and "pt-BR" give Unknown. Codes may
    // share a language, as "hr", "sr" and "bs" do. The search is linear, so the table's order
    // doesn't matter.
    const auto* found = std::ranges::find(codes, language, [](const auto& code) { return code.first; });
    return found == std::end(codes) ? Unknown : found->second;
}

}  // namespace Engine
