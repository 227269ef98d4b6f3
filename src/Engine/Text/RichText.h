#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Engine/Maths/Color.h"

namespace Engine {

/// How a stretch of text looks.
struct TextStyle {
    float size = 24;  // the height of the em
    bool bold = false;
    bool italic = false;
    bool underline = false;
    std::optional<Color> color;  // none: that of whatever shows the text

    bool operator==(const TextStyle&) const = default;
};

/// A text with its tags taken out and turned into styles.
struct RichText {
    /// It lasts until the next one begins.
    struct Span {
        int begin = 0;  // bytes into `text`
        TextStyle style;
    };

    /// Takes no tags out.
    static RichText Plain(std::string_view text, const TextStyle& style);

    /// Knows <b>, <i>, <u>, <color=#rrggbbaa>, <color=red>, <size=30> and <size=80%>, in any case. A tag
    /// left open lasts to the end. Any other tag, and one that closes nothing, stays in the text.
    static RichText Parse(std::string_view markup, const TextStyle& base);

    const TextStyle& StyleAt(int byte) const;

    std::string text;         // valid UTF-8, whatever it was made from
    std::vector<Span> spans;  // at least one, in order
};

}  // namespace Engine
