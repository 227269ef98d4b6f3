/*
 * Checks the parsing of rich text tags and the layout built on it: wrapping, mixed writing
 * directions and the joining of Arabic letters. The parser tests need no engine and use plain
 * TEST; the layout tests run on the engine fixture. AsSeen turns a layout back into a string in
 * visual order, so that expected results can be written as they would appear on screen.
 */
#include "Engine/Text/TextLayout.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

class TextLayoutTest : public EngineTest {
protected:
    /// The characters of each line as they stand from left to right, the lines separated by '|'.
    static std::string AsSeen(const std::string& text, const TextFormat& format = {}) {
        std::string seen;
        // The line is copied because sorting by x rearranges its characters.
        for (TextLayout::Line line : TextLayout::Of(text, format).lines) {
            std::ranges::sort(line.characters, {}, [](const auto& character) { return character.box.x; });
            if (!seen.empty()) seen += '|';
            for (const auto& character : line.characters) {
                // Characters without width are left out, such as the space at which a line was
                // wrapped.
                if (character.box.width > 0)
                    seen += text.substr(character.begin, character.end - character.begin);
            }
        }
        return seen;
    }

    static std::vector<TextLayout::Glyph> Glyphs(std::string_view text) {
        return TextLayout::Of(text, {}).lines[0].glyphs;
    }
};

TEST(RichTextTest, TakesOutOnlyTheTagsThatItUnderstands) {
    // Tag names match in any case, and values may be quoted. Unknown tags, a closing tag with
    // nothing to close, an unfinished tag and bad values stay as text. In the last case each
    // broken byte becomes a replacement character and the tag between them still goes.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<B>a</b><COLOR=#FF0000FF>b</Color><size=\"9\">c", "abc"},
        {"1 < 2 <b>></b>", "1 < 2 >"},
        {"<blink>a</blink></b><b", "<blink>a</blink></b><b"},
        {"<color=#12>a</color><size=-3><size=><>", "<color=#12>a</color><size=-3><size=><>"},
        {"a\xff<b>\xd7", "a\uFFFD\uFFFD"},
    };
    for (const auto& [markup, text] : cases) EXPECT_EQ(RichText::Parse(markup, {}).text, text);
}

TEST(RichTextTest, StylesNestAndMayOverlap) {
    // The closing colour tag ends blue although the size was opened after it, so c is red again
    // but still bold and half of 20. By d bold and size are closed too, leaving red and the new
    // underline.
    const RichText rich =
        RichText::Parse("<color=red>a<b><color=blue><size=50%>b</color>c</b></size><u>d", {.size = 20});
    EXPECT_EQ(rich.StyleAt(0), (TextStyle{.size = 20, .color = Color::red}));
    EXPECT_EQ(rich.StyleAt(1), (TextStyle{.size = 10, .bold = true, .color = Color::blue}));
    EXPECT_EQ(rich.StyleAt(2), (TextStyle{.size = 10, .bold = true, .color = Color::red}));
    EXPECT_EQ(rich.StyleAt(3), (TextStyle{.size = 20, .underline = true, .color = Color::red}));
}

TEST_F(TextLayoutTest, WrapsAtWordsAndSplitsOnlyOneThatCannotFit) {
    // Just wide enough for the first two words, with one unit to spare, so "at" has to move to the
    // next line.
    const float width = TextLayout::Of("Now boarding", {}).size.x + 1;
    EXPECT_EQ(AsSeen("Now boarding at gate\nten", {.wrapWidth = width}), "Now boarding|at gate|ten");
    EXPECT_FALSE(TextLayout::Of("Now boarding at gate\nten", {.wrapWidth = width}).splitsAWord);

    const TextLayout split = TextLayout::Of("Flughafensicherheitskontrolle", {.wrapWidth = width});
    EXPECT_TRUE(split.splitsAWord);
    EXPECT_LE(split.size.x, width);
}

TEST_F(TextLayoutTest, NumbersAndLatinWordsKeepTheirOrderInRightToLeftText) {
    const std::string alef = "\u05D0", bet = "\u05D1";
    // The first letter with a direction decides that of the line. Here it is Hebrew, so the line
    // is read from the right, yet 12 and Tilda keep their own order inside it.
    EXPECT_EQ(AsSeen(alef + bet + " 12 " + alef + " Tilda!"), "!Tilda " + alef + " 12 " + bet + alef);
    EXPECT_EQ(AsSeen("Tilda " + alef + bet + "!"), "Tilda " + bet + alef + "!");
    // The same text as above with the direction forced: the Latin word moves to the right and the
    // exclamation mark to the left end.
    EXPECT_EQ(AsSeen("Tilda " + alef + bet + "!", {.direction = TextDirection::RightToLeft}),
              "!" + bet + alef + " Tilda");

    const TextLayout wrapped = TextLayout::Of(alef + bet + alef + " " + bet, {.wrapWidth = 50});
    ASSERT_EQ(wrapped.lines.size(), 2);
    EXPECT_EQ(wrapped.lines[0].characters[0].begin, 0);
    // In right-to-left text the shorter second line ends flush with the right edge of the layout.
    EXPECT_FLOAT_EQ(wrapped.lines[1].box.Max().x, wrapped.size.x);
}

TEST_F(TextLayoutTest, ArabicLettersJoinEvenAcrossAChangeOfColour) {
    const auto joined = Glyphs("\u0633\u0633"), coloured = Glyphs("\u0633<color=red>\u0633</color>");
    ASSERT_EQ(joined.size(), 2);
    // Glyphs stand from left to right, so index 1 is the first letter of the text. Joined to its
    // neighbour it takes another shape than it has alone.
    EXPECT_NE(joined[1].index, Glyphs("\u0633")[0].index);
    EXPECT_EQ(coloured[1].index, joined[1].index);
    // The second letter, on the left, carries the colour; the first has none of its own.
    EXPECT_EQ(coloured[0].style.color, Color::red);
    EXPECT_EQ(coloured[1].style.color, std::nullopt);
}

}  // namespace
}  // namespace Engine
