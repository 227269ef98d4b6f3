/*
 * Replaces text and wraps it in rich-text tags. The named colours go through the Color overload of
 * InColor, which turns the colour into "#" and hex digits for the overload that writes the tag.
 */
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {
inline namespace StringExtensions {

std::string Replace(std::string_view text, std::string_view from, std::string_view to) {
    std::string replaced;
    // The view shrinks past each match, so inserted text is never searched again: "a" to "aa"
    // turns "aba" into "aabaa" and ends. An empty `from` would match at 0 forever, hence the test.
    for (auto at = text.find(from); !from.empty() && at != std::string_view::npos; at = text.find(from)) {
        replaced.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return replaced.append(text);
}

std::string InColor(std::string_view text, Color color) {
    return InColor(text, "#" + color.ToHex());
}

std::string InColor(std::string_view text, std::string_view colorName) {
    return fmt::format("<color={}>{}</color>", colorName, text);
}

std::string InRed(std::string_view text) {
    return InColor(text, Color::red);
}

std::string InGreen(std::string_view text) {
    return InColor(text, Color::green);
}

std::string InCyan(std::string_view text) {
    return InColor(text, Color{0, 1, 1, 1});
}

std::string InYellow(std::string_view text) {
    return InColor(text, Color::yellow);
}

std::string InBlue(std::string_view text) {
    return InColor(text, Color::blue);
}

std::string InSize(std::string_view text, int size) {
    return fmt::format("<size={}>{}</size>", size, text);
}

std::string InSizeRatio(std::string_view text, float ratio) {
    // The cast cuts off the fraction of a percent: 0.5 gives 50%, and 0.557 gives 55%.
    return fmt::format("<size={}%>{}</size>", static_cast<int>(ratio * 100), text);
}

std::string AtPos(std::string_view text, float ratio) {
    // Writes no closing tag, so the text just follows the position.
    return fmt::format("<pos={}%>{}", static_cast<int>(ratio * 100), text);
}

std::string InBold(std::string_view text) {
    return fmt::format("<b>{}</b>", text);
}

std::string InItalic(std::string_view text) {
    return fmt::format("<i>{}</i>", text);
}

}  // namespace StringExtensions
}  // namespace Kvo
