/*
 * Has Pango shape a text and break it into lines at one fixed size, then turns the result into the
 * caller's units. TextLayout::Of makes the styled text and a Typesetter, whose constructor gives
 * Pango the text, fonts and width before Set reads the lines off. Pango counts in whole numbers
 * with y down; here `unit` scales them and y points up, so the lines hang below the origin at
 * negative heights. LineAt and CaretX then answer questions about the finished layout by byte
 * offset.
 */
#include "Engine/Text/TextLayout.h"

#include <algorithm>

#include "Engine/Core/Global.h"
#include "Engine/Text/Typefaces.h"

namespace Engine {
namespace {

// Every text is set at this one size and then scaled, so that Pango loads each font only once.
constexpr float settingSize = 64 * PANGO_SCALE;
// Less than the largest int, so the width can be cast without overflow.
constexpr float widestLine = 1e9f;  // that Pango can count

// Of the font size.
constexpr float ascent = 1;
constexpr float lineHeight = 1.25f;

constexpr std::string_view fallbacks = ",Noto Sans,Noto Sans Arabic,Noto Sans Hebrew";

/// Has Pango set one text, and reads the result off.
class Typesetter {
public:
    Typesetter(const RichText& rich, const TextFormat& format)
        : rich(rich), format(format), unit(format.style.size / settingSize) {
        PangoContext* context = Global<Typefaces>().Context();
        // The context is shared by all texts, so each one must set the direction again. Under Auto
        // it matters just for paragraphs whose letters settle nothing.
        pango_context_set_base_dir(context, format.direction == TextDirection::RightToLeft
                                                ? PANGO_DIRECTION_RTL
                                                : PANGO_DIRECTION_LTR);
        pango.reset(pango_layout_new(context));
        pango_layout_set_auto_dir(pango.get(), format.direction == TextDirection::Auto);
        pango_layout_set_text(pango.get(), rich.text.c_str(), -1);
        SetFonts();
        // At size 24 a unit is 24 / 65536, so a wrap width of 240 becomes 655360. An infinite
        // width fails the test and leaves Pango's default, which is not to wrap; a negative one
        // counts as 0.
        if (const float width = std::max(format.wrapWidth / unit, 0.f); width < widestLine) {
            pango_layout_set_width(pango.get(), static_cast<int>(width));
            pango_layout_set_wrap(pango.get(), PANGO_WRAP_WORD_CHAR);
        }
    }

    TextLayout Set() const {
        TextLayout layout;
        // The widest line must be known before any line is placed, since alignment shares out the
        // room left beside it; hence two walks.
        const GSList* first = pango_layout_get_lines_readonly(pango.get());
        for (const GSList* item = first; item; item = item->next)
            layout.size.x = std::max(layout.size.x, Width(static_cast<PangoLayoutLine*>(item->data)));

        float top = 0;
        for (const GSList* item = first; item; item = item->next) {
            auto* source = static_cast<PangoLayoutLine*>(item->data);
            const float width = Width(source), height = LargestSize(*source) * lineHeight;
            TextLayout::Line& line = layout.lines.emplace_back();
            line.box = {(layout.size.x - width) * Alignment(*source), top - height, width, height};
            line.rightToLeft = source->resolved_dir == PANGO_DIRECTION_RTL;
            AddGlyphs(*source, line);
            AddCharacters(source, line);
            // A line that neither starts a paragraph nor begins where a break is allowed was cut
            // inside a word.
            layout.splitsAWord |=
                !source->is_paragraph_start && !AttributesAt(source->start_index)->is_line_break;
            layout.size.y = height - top;
            top -= height * format.lineSpacing;
        }
        return layout;
    }

private:
    /// Colour and slant are kept from Pango, so that changing them inside a word leaves its letters joined.
    void SetFonts() {
        const Font usual;
        const Font& font = format.font ? *format.font : usual;
        const Owned<PangoAttrList, pango_attr_list_unref> list(pango_attr_list_new());
        // Without this Pango may add a hyphen where it breaks a word, a glyph that stands for
        // nothing in the text.
        pango_attr_list_insert(list.get(), pango_attr_insert_hyphens_new(false));
        // Each attribute runs from its span's beginning to the end of the text and replaces what
        // earlier spans set there, so the spans must come in order. The list takes ownership of
        // the attributes.
        for (const auto& [begin, style] : rich.spans) {
            const std::string families =
                (style.bold ? font.boldFamily : font.family) + std::string(fallbacks);
            // Sizes are relative to the format's: at a base of 24, a span of 48 is set at 131072,
            // twice the setting size. The cap keeps the cast within an int when the base is tiny.
            const int size = static_cast<int>(std::min(style.size / unit, settingSize * 100));
            for (PangoAttribute* attribute :
                 {pango_attr_family_new(families.c_str()),
                  pango_attr_weight_new(style.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_MEDIUM),
                  pango_attr_size_new_absolute(size)}) {
                attribute->start_index = begin;
                pango_attr_list_change(list.get(), attribute);
            }
        }
        pango_layout_set_attributes(pango.get(), list.get());
    }

    float Length(int pangoUnits) const { return static_cast<float>(pangoUnits) * unit; }

    float Width(PangoLayoutLine* line) const {
        int width = 0;
        for (const GSList* run = line->runs; run; run = run->next)
            width += pango_glyph_string_get_width(static_cast<PangoGlyphItem*>(run->data)->glyphs);
        return Length(width);
    }

    // A line's height follows the style sizes, not the fonts' metrics: one of 24 with a span of 48
    // in it is 60 high. An empty line takes the size in force where it stands.
    float LargestSize(const PangoLayoutLine& line) const {
        float size = rich.StyleAt(line.start_index).size;
        for (const auto& [begin, style] : rich.spans) {
            if (begin > line.start_index && begin < line.start_index + line.length)
                size = std::max(size, style.size);
        }
        return size;
    }

    // The share of the free room that goes to the left of the line: in a block 100 wide, a centred
    // line of 60 starts at 20. Start means the right edge for a right-to-left paragraph.
    float Alignment(const PangoLayoutLine& line) const {
        if (format.alignment == LineAlignment::Center) return 0.5f;
        return format.alignment == LineAlignment::Right || line.resolved_dir == PANGO_DIRECTION_RTL ? 1 : 0;
    }

    // Pango keeps one entry for each code point, not each byte, so the offset is counted out
    // first. It must fall on the start of a code point.
    const PangoLogAttr* AttributesAt(int byte) const {
        return pango_layout_get_log_attrs_readonly(pango.get(), nullptr) +
               g_utf8_strlen(rich.text.c_str(), byte);
    }

    void AddGlyphs(const PangoLayoutLine& source, TextLayout::Line& line) const {
        Vector2 pen{line.box.x, line.box.Max().y - line.box.height * ascent / lineHeight};
        for (const GSList* item = source.runs; item; item = item->next) {
            const auto& run = *static_cast<const PangoGlyphItem*>(item->data);
            if (!run.item->analysis.font) continue;  // no fonts are installed
            const int face = Global<Typefaces>().FaceOf(run.item->analysis.font);
            for (int i = 0; i < run.glyphs->num_glyphs; ++i) {
                const auto& [index, geometry, attributes] = run.glyphs->glyphs[i];
                if (index != PANGO_GLYPH_EMPTY) {
                    // A character that the fonts lack carries a flag instead of an index and is
                    // shown by glyph 0, the font's own sign for a missing one. Clusters count
                    // bytes from the start of their run, so the run's offset is added to find the
                    // style.
                    line.glyphs.push_back(
                        {.face = face,
                         .index = index & PANGO_GLYPH_UNKNOWN_FLAG ? 0 : index,
                         .position = pen + Vector2(Length(geometry.x_offset), -Length(geometry.y_offset)),
                         .advance = Length(geometry.width),
                         .style = rich.StyleAt(run.item->offset + run.glyphs->log_clusters[i])});
                }
                // Outside the test, so that an empty glyph still takes up its width.
                pen.x += Length(geometry.width);
            }
        }
    }

    void AddCharacters(PangoLayoutLine* source, TextLayout::Line& line) const {
        const PangoLogAttr* attributes = AttributesAt(source->start_index);
        for (int at = source->start_index; at < source->start_index + source->length; ++attributes) {
            // A code point where no caret may stand, such as a combining accent, joins the
            // character before it. The first of a line opens one regardless, because the end is
            // written to the last character below.
            if (attributes->is_cursor_position || line.characters.empty()) {
                int leading = 0, trailing = 0;
                // The edges are in reading order, so a trailing edge to the left of the leading
                // one marks a right-to-left character.
                pango_layout_line_index_to_x(source, at, false, &leading);
                pango_layout_line_index_to_x(source, at, true, &trailing);
                const Rect box{line.box.x + Length(std::min(leading, trailing)), line.box.y,
                               Length(std::abs(trailing - leading)), line.box.height};
                line.characters.push_back({.begin = at, .box = box, .rightToLeft = trailing < leading});
            }
            at += g_utf8_skip[static_cast<unsigned char>(rich.text[at])];
            line.characters.back().end = at;
        }
    }

    const RichText& rich;
    const TextFormat& format;
    const float unit;  // the length of one of Pango's
    Owned<PangoLayout, g_object_unref> pango;
};

}  // namespace

TextLayout TextLayout::Of(std::string_view text, const TextFormat& format) {
    // A size of zero would make `unit` zero, and lengths are divided by it. Written this way
    // round, the test catches NaN too. The single empty line keeps the promise that there is at
    // least one.
    if (!(format.style.size > 0)) return {.lines = {Line()}};
    const RichText rich =
        format.richText ? RichText::Parse(text, format.style) : RichText::Plain(text, format.style);
    return Typesetter(rich, format).Set();
}

// At a wrap, where one line ends and the next begins at the same offset, the earlier line wins, in
// keeping with CaretX. The search stops short of the last line, which is the answer when no other
// reaches, as after a final line break.
const TextLayout::Line& TextLayout::LineAt(int offset) const {
    const auto reaches = [&](const Line& line) {
        return !line.characters.empty() && line.characters.back().end >= offset;
    };
    return *std::find_if(lines.begin(), lines.end() - 1, reaches);
}

float TextLayout::Line::CaretX(int offset) const {
    for (const Character& character : characters) {
        // The first character that ends at or past the offset is the one before the caret, save at
        // the start of the line. In "ab", offset 1 gives the right edge of a, and 0 its left edge;
        // right-to-left characters swap the two.
        if (character.end < offset) continue;
        const bool isAfter = offset > character.begin;
        return isAfter != character.rightToLeft ? character.box.Max().x : character.box.x;
    }
    return box.x;
}

}  // namespace Engine
