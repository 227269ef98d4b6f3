#pragma once

#include <limits>
#include <vector>

#include "Engine/Maths/Rect.h"
#include "Engine/Text/Font.h"
#include "Engine/Text/RichText.h"

namespace Engine {

/// Auto lets the first letter of each paragraph decide.
enum class TextDirection { Auto, LeftToRight, RightToLeft };

/// How the lines of a text lie against one another. Start is the side where their paragraph begins.
enum class LineAlignment { Start, Center, Right };

/// All that a layout depends on, beside the text.
struct TextFormat {
    static constexpr float unlimited = std::numeric_limits<float>::infinity();

    AssetPtr<Font> font;  // none: the usual one
    TextStyle style;
    bool richText = true;
    float wrapWidth = unlimited;
    float lineSpacing = 1;
    LineAlignment alignment = LineAlignment::Start;
    TextDirection direction = TextDirection::Auto;

    bool operator==(const TextFormat&) const = default;
};

/// A text shaped, ordered and broken into lines. It fills a block whose top left corner is the origin,
/// with y up, in the units of the font size. A line is as high in one script as in another.
struct TextLayout {
    struct Glyph {
        int face = 0;
        unsigned index = 0;
        Vector2 position;  // on the baseline
        float advance = 0;
        TextStyle style;
    };

    /// What a reader takes for one character, such as a letter with its accents.
    struct Character {
        int begin = 0;  // bytes into the text without its tags
        int end = 0;
        Rect box;  // as high as its line
        bool rightToLeft = false;
    };

    struct Line {
        /// Where a caret stands at that offset into the text: against the character before it.
        float CaretX(int offset) const;

        Rect box;
        bool rightToLeft = false;           // its paragraph
        std::vector<Glyph> glyphs;          // from left to right
        std::vector<Character> characters;  // in reading order
    };

    /// The text is in reading order, as it is typed. This needs no window.
    static TextLayout Of(std::string_view text, const TextFormat& format);

    /// The line that holds that offset into the text.
    const Line& LineAt(int offset) const;

    Vector2 size;
    std::vector<Line> lines;   // at least one
    bool splitsAWord = false;  // a word was wider than a whole line
};

}  // namespace Engine
