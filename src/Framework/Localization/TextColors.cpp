/*
 * Finds colour marks in a text and rewrites each well-formed run as a rich text tag with the
 * colour's hex value. Marks that are not well formed stay in the text as they are.
 */
#include "Framework/Localization/TextColors.h"

#include <algorithm>
#include <optional>

#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {
namespace {

constexpr std::string_view opening = "%c:";
constexpr std::string_view closing = "%ce%";

// The parts are views into the text given to ReadRun and are valid only as long as it is.
struct ColoredRun {
    std::string_view whole;
    std::string_view colorName;
    std::string_view words;
};

/// The run at the start of a text that begins with the opening mark, if it is well formed.
std::optional<ColoredRun> ReadRun(std::string_view text) {
    const std::string_view line = text.substr(0, text.find('\n'));
    // The name may hold only lowercase a to z and must end in a percent sign on the same line. In
    // "%c:gold%three stars%ce%" it spans positions 3 to 6, nameEnd is 7, the words begin at 8 and
    // the closing mark is at 19.
    const auto nameEnd = line.find_first_not_of("abcdefghijklmnopqrstuvwxyz", opening.size());
    if (nameEnd == std::string_view::npos || line[nameEnd] != '%') return std::nullopt;
    const auto wordsBegin = nameEnd + 1;
    // Searching one past the start demands at least one character of words, so "%c:gold%%ce%" is
    // no run.
    const auto wordsEnd = line.find(closing, wordsBegin + 1);
    if (wordsEnd == std::string_view::npos) return std::nullopt;
    return ColoredRun{.whole = line.substr(0, wordsEnd + closing.size()),
                      .colorName = line.substr(opening.size(), nameEnd - opening.size()),
                      .words = line.substr(wordsBegin, wordsEnd - wordsBegin)};
}

}  // namespace

ENGINE_REGISTER(TextColors);

void TextColors::ColorName::Describe(Schema<ColorName>& schema) {
    schema.Field("Name", &ColorName::Name).Field("Color", &ColorName::Color);
}

void TextColors::Describe(Schema<TextColors>& schema) {
    schema.Field("colorNames", &TextColors::colorNames);
}

std::string TextColors::GetRGB(std::string_view colorName) const {
    const auto found = std::ranges::find(colorNames, colorName, &ColorName::Name);
    return found == colorNames.end() ? "FFFFFF" : found->Color.ToHex();
}

std::string TextColors::ColorizeText(std::string_view text) const {
    std::string colored(text);
    // The search walks the original text while the edits go to the copy, so positions stay right
    // as the copy changes length.
    for (auto at = text.find(opening); at != std::string_view::npos; at = text.find(opening, at)) {
        const auto run = ReadRun(text.substr(at));
        if (run) colored = Replace(colored, run->whole, InColor(run->words, "#" + GetRGB(run->colorName)));
        // A whole run is skipped, so an opening mark inside its words is not read as a run. After
        // a malformed one only the mark is skipped, and the search goes on behind it.
        at += run ? run->whole.size() : opening.size();
    }
    return colored;
}

}  // namespace Kvo
