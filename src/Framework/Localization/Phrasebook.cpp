/*
 * Prepares translations for right-to-left languages and looks up keys, colouring the result.
 */
#include "Framework/Localization/Phrasebook.h"

namespace Kvo {

std::string Phrasebook::InReadingDirection(std::string_view text, SystemLanguage language) {
    constexpr std::string_view rightToLeftMark = "\u200F";
    if (text.empty() || !ReadsRightToLeft(language)) return std::string(text);
    std::string marked(rightToLeftMark);
    // Going byte by byte cannot split a character, as a newline byte never occurs inside a longer
    // UTF-8 sequence.
    for (const char byte : text) {
        marked += byte;
        if (byte == '\n') marked += rightToLeftMark;
    }
    return marked;
}

std::string Phrasebook::Look(std::string_view key, const AssetPtr<TextColors>& colors) const {
    const auto found = texts.find(key);
    if (found == texts.end()) Log::Warning("Localization key not found: '{}'", key);
    const std::string_view text = found == texts.end() ? key : found->second;
    // Without a colour asset, an empty TextColors still turns the marks into tags, with FFFFFF for
    // every name.
    return colors ? colors->ColorizeText(text) : TextColors().ColorizeText(text);
}

}  // namespace Kvo
