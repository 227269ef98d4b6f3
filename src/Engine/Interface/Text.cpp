/*
 * Lays out a string, caches each stage and turns the result into glyph quads. Refresh compares the
 * fields with what the cache was built from and redoes only the stages that differ. A new wrapped
 * layout discards the shown one, which GetLayout then fills in, shrunk if bestFit asks for it.
 * Drawing, the character boxes and the caret all go through GetLayout, so they agree on size and
 * wrapping.
 */
#include "Engine/Interface/Text.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Global.h"
#include "Engine/Text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float slack = 0.01f;  // so that rounding never wraps a text that was given its preferred size

// Of the line's height.
constexpr float caretWidth = 0.06f;
constexpr float caretInset = 0.1f;

}  // namespace

ENGINE_REGISTER(Text);

void Text::Describe(Schema<Text>& schema) {
    schema.Inherit<Graphic>()
        .Field("text", &Text::text)
        .Field("font", &Text::font)
        .Field("fontMaterial", &Text::fontMaterial)
        .Field("fontSize", &Text::fontSize)
        .Field("fontStyle", &Text::fontStyle)
        .Field("alignment", &Text::alignment)
        .Field("direction", &Text::direction)
        .Field("lineSpacing", &Text::lineSpacing)
        .Field("richText", &Text::richText)
        .Field("wrap", &Text::wrap)
        .Field("bestFit", &Text::bestFit)
        .Field("minFontSize", &Text::minFontSize)
        .Method("SetText", &Text::SetText);
}

const TextLayout& Text::GetLayout() {
    Refresh();
    // Without bestFit the room stays zero, so a new rectangle size is no reason here to discard
    // the shown layout and its lettering.
    const Vector3 room = bestFit ? Vector3(GetRect().Size(), minFontSize) : Vector3();
    if (!cache.shown || cache.room != room) {
        cache.room = room;
        cache.shown = bestFit ? Fitted() : cache.wrapped;
        cache.lettering.Forget();
    }
    return *cache.shown;
}

std::vector<Rect> Text::CharacterBoxes() {
    const Vector2 origin = Origin();
    std::vector<Rect> boxes;
    for (const TextLayout::Line& line : GetLayout().lines) {
        for (const TextLayout::Character& character : line.characters)
            boxes.push_back(Rect::FromCorners(origin + character.box.Min(), origin + character.box.Max()));
    }
    return boxes;
}

int Text::OffsetNear(Vector2 point) {
    point -= Origin();
    int nearest = 0;
    float least = TextFormat::unlimited;
    for (const TextLayout::Line& line : GetLayout().lines) {
        for (const TextLayout::Character& character : line.characters) {
            // Both edges count, since where the writing direction changes, the end of one
            // character and the start of the next can lie apart. A text without characters gives
            // 0, and on a tie the earlier find stays.
            for (const int offset : {character.begin, character.end}) {
                const float distance = glm::distance(point, {line.CaretX(offset), line.box.Center().y});
                if (distance < least) nearest = offset;
                least = std::min(least, distance);
            }
        }
    }
    return nearest;
}

float Text::PreferredSize(Dimension dimension) {
    Refresh();
    // Neither comes from the shown layout, so shrinking to fit does not feed back into the size
    // asked for.
    return dimension == horizontal ? cache.unwrapped->size.x : cache.wrapped->size.y;
}

void Text::BuildMesh(GraphicMesh& mesh) {
    const TextLayout& layout = GetLayout();
    if (std::exchange(cache.material, fontMaterial) != fontMaterial) cache.lettering.Forget();

    // Pixels per unit of text: 24 units that cover 48 pixels give 2.
    const float scale = glm::distance(mesh.ToPixels({0, 0}), mesh.ToPixels({0, fontSize})) / fontSize;
    const Vector2 origin = SnapToPixels(Origin(), mesh);
    const Color faceColor =
        Color{color.r, color.g, color.b} * (fontMaterial ? fontMaterial->faceColor : Color());
    for (const Lettering::Quad& quad : cache.lettering.Quads(layout, fontMaterial.get(), scale)) {
        mesh.AddQuad(quad.area, quad.uv, quad.color.value_or(faceColor));
        // Leans the corners by their height over the baseline: 10 above it with a slant of 0.2
        // moves 2 to the right, and a corner below it moves left.
        for (Vertex& corner : std::span(mesh.vertices).last<4>())
            corner.position += origin + Vector2((corner.position.y - quad.baseline) * quad.slant, 0);
    }
    if (caret) AddCaret(mesh, origin, faceColor);
    mesh.texture = &Global<GlyphAtlas>().GetTexture();
}

TextFormat Text::UnwrappedFormat() const {
    return {.font = font,
            .style = {.size = fontSize,
                      .bold = fontStyle == FontStyle::Bold || fontStyle == FontStyle::BoldItalic,
                      .italic = fontStyle == FontStyle::Italic || fontStyle == FontStyle::BoldItalic},
            .richText = richText,
            .lineSpacing = lineSpacing,
            .alignment = static_cast<LineAlignment>(static_cast<int>(alignment) % 3),
            .direction = direction};
}

Vector2 Text::Anchor() const {
    // The alignments run row by row from the top: Top is 1, hence row 0 and column 1, which gives
    // (0.5, 1).
    const auto [row, column] = std::div(static_cast<int>(alignment), 3);
    return Vector2(column, 2 - row) / 2.f;
}

Vector2 Text::Origin() {
    const Vector2 size = GetLayout().size;
    // A centred block of 60 by 20 in a rectangle of 100 by 50 from (0, 0) starts at (20, 35).
    return GetRect().Min() + (GetRect().Size() - size) * Anchor() + Vector2(0, size.y);
}

void Text::Refresh() {
    if (const TextFormat format = UnwrappedFormat();
        !cache.unwrapped || cache.text != text || cache.format != format) {
        cache.text = text;
        cache.format = format;
        cache.unwrapped = TextLayout::Of(text, format);
        cache.wrapped.reset();
    }
    const float width = GetRect().width + slack;
    // Text that fits gets no wrap width, so resizing a roomy rectangle does not lay it out again.
    const float wrapWidth = wrap && width < cache.unwrapped->size.x ? width : TextFormat::unlimited;
    if (!cache.wrapped || cache.wrapWidth != wrapWidth) {
        cache.wrapWidth = wrapWidth;
        cache.wrapped = wrapWidth == TextFormat::unlimited ? *cache.unwrapped : Wrapped(fontSize);
        cache.shown.reset();
    }
}

// Takes the format and the wrap width from the cache, so Refresh must have set both before.
TextLayout Text::Wrapped(float size) const {
    TextFormat format = cache.format;
    format.style.size = size;
    format.wrapWidth = cache.wrapWidth;
    return TextLayout::Of(text, format);
}

TextLayout Text::Fitted() const {
    const auto fits = [room = GetRect().Size() + slack](const TextLayout& layout) {
        return !layout.splitsAWord && layout.size.x <= room.x && layout.size.y <= room.y;
    };
    if (fits(*cache.wrapped) || minFontSize >= fontSize) return *cache.wrapped;

    // Whole sizes only, so that labels share their glyphs.
    float smaller = minFontSize, tooLarge = fontSize;
    // Halves the gap until no whole size is left inside it. Between 10 and 24, if 19 is the
    // largest that fits, it tries 17, 20, 18 and 19. If nothing fits, the least size is used all
    // the same.
    for (float size; (size = std::floor((smaller + tooLarge) / 2)) > smaller;)
        (fits(Wrapped(size)) ? smaller : tooLarge) = size;
    return Wrapped(smaller);
}

/// A text at rest is nudged onto whole pixels, where it is sharpest. One on the move glides between them.
Vector2 Text::SnapToPixels(Vector2 origin, const GraphicMesh& mesh) {
    const Vector2 pixel = mesh.ToPixels(origin);
    // The first drawing has no earlier place to compare with, and counts as at rest.
    if (std::exchange(lastPixel, pixel).value_or(pixel) != pixel) return origin;
    // The columns are the pixels that one unit covers along each axis, so the inverse turns the
    // rounding into units: 0.4 pixels at 2 per unit is 0.2. A flattened canvas has no inverse, and
    // the origin stays as it is.
    const glm::mat2 toPixels(mesh.ToPixels(origin + Vector2(1, 0)) - pixel,
                             mesh.ToPixels(origin + Vector2(0, 1)) - pixel);
    return glm::determinant(toPixels) == 0 ? origin
                                           : origin + glm::inverse(toPixels) * (glm::round(pixel) - pixel);
}

void Text::AddCaret(GraphicMesh& mesh, Vector2 origin, Color faceColor) {
    const TextLayout::Line& line = GetLayout().LineAt(*caret);
    const Vector2 size = line.box.height * Vector2(caretWidth, 1 - 2 * caretInset);
    const Vector2 corner = origin + Vector2(line.CaretX(*caret), line.box.Center().y) - size / 2.f;
    mesh.AddQuad(Rect::FromCorners(corner, corner + size), Global<GlyphAtlas>().SolidUv(), faceColor);
}

}  // namespace Engine
