/*
 * Turns marked-up text into plain text plus a list of styled spans. Parse walks the bytes and
 * offers what stands between angle brackets to SplitTag and Obey, which keep a list of the tags
 * now open. Each accepted tag starts a span whose style is rebuilt from the base by applying the
 * open tags in order, so closing one brings back whatever the others ask for. StyleAt searches the
 * spans by their beginnings, which Parse keeps in rising order.
 */
#include "Engine/Text/RichText.h"

#include <algorithm>
#include <charconv>

#include "Engine/Text/Unicode.h"

namespace Engine {
namespace {

constexpr float largestSize = 1000;

struct Tag {
    std::string name;
    std::string value;
};

/// `inside` is what stands between the angle brackets.
Tag SplitTag(std::string_view inside) {
    Tag tag;
    std::string* part = &tag.name;
    // The first equals sign alone splits, and quotes are dropped from the value but not the name:
    // COLOR="Red" gives color and red.
    for (const char c : inside) {
        if (c == '=' && part == &tag.name) {
            part = &tag.value;
        } else if (c != '"' || part == &tag.name) {
            *part += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        }
    }
    return tag;
}

// The number must reach right up to the percent sign or the end, so "30px" gives nothing, and
// neither do zero, a negative or an empty text. With a base of 24, "80%" gives 19.2; "5000" is cut
// to 1000.
std::optional<float> ParseSize(std::string_view text, float baseSize) {
    const bool relative = text.ends_with('%');
    const char* end = text.data() + text.size() - (relative ? 1 : 0);
    float size = 0;
    if (std::from_chars(text.data(), end, size).ptr != end || !(size > 0)) return std::nullopt;
    return std::min(relative ? baseSize * size / 100 : size, largestSize);
}

/// Says no, and changes nothing, if that is no opening tag.
bool Apply(const Tag& tag, const TextStyle& base, TextStyle& style) {
    if (tag.name == "color") {
        const auto color = Color::Parse(tag.value);
        if (color) style.color = color;
        return color.has_value();
    }
    if (tag.name == "size") {
        const auto size = ParseSize(tag.value, base.size);
        if (size) style.size = *size;
        return size.has_value();
    }
    if (!tag.value.empty()) return false;
    style.bold |= tag.name == "b";
    style.italic |= tag.name == "i";
    style.underline |= tag.name == "u";
    return tag.name == "b" || tag.name == "i" || tag.name == "u";
}

/// Opens or closes, if the tag can.
bool Obey(const Tag& tag, std::vector<Tag>& open) {
    if (!tag.name.starts_with('/')) {
        // A trial on a throwaway style keeps unreadable tags out of the list, so Parse can apply
        // the list without looking at the results.
        TextStyle trial;
        if (!Apply(tag, {}, trial)) return false;
        open.push_back(tag);
        return true;
    }
    // The latest tag of that name is closed even if others were opened after it: with b and then i
    // open, /b leaves i.
    const auto latest = std::ranges::find(open.rbegin(), open.rend(), tag.name.substr(1), &Tag::name);
    if (latest == open.rend()) return false;
    open.erase(std::next(latest).base());
    return true;
}

}  // namespace

RichText RichText::Plain(std::string_view text, const TextStyle& style) {
    return {Unicode::MakeValid(text), {{0, style}}};
}

RichText RichText::Parse(std::string_view markup, const TextStyle& base) {
    const std::string source = Unicode::MakeValid(markup);
    RichText rich = Plain("", base);
    std::vector<Tag> open;
    for (std::size_t at = 0; at < source.size(); ++at) {
        const std::size_t end = source[at] == '<' ? source.find('>', at) : std::string::npos;
        // A refused tag gives up just its first bracket and the scan goes on at the next byte, so
        // "<<b>" yields one "<" and then bold.
        if (end == std::string::npos || !Obey(SplitTag(source.substr(at + 1, end - at - 1)), open)) {
            rich.text += source[at];
            continue;
        }
        at = end;
        const int begin = static_cast<int>(rich.text.size());
        // Tags that touch, as in <b><i>, would leave two spans at one byte; the earlier covers
        // nothing and goes.
        if (rich.spans.back().begin == begin) rich.spans.pop_back();
        rich.spans.push_back({begin, base});
        for (const Tag& tag : open) Apply(tag, base, rich.spans.back().style);
    }
    return rich;
}

// The first span begins at 0, so there is one before the bound for any byte that is not negative.
const TextStyle& RichText::StyleAt(int byte) const {
    return std::prev(std::ranges::upper_bound(spans, byte, {}, &Span::begin))->style;
}

}  // namespace Engine
