/*
 * Draws glyphs with Cairo when they are first asked for and packs them into one texture, in
 * shelves filled from left to right. Find answers from its map or has Rasterise measure, draw,
 * place and upload the glyph. When no shelf is left, Allocate starts a new generation, which
 * empties the map; whoever holds older pictures must compare Generation and ask again.
 */
#include "Engine/Text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/Typefaces.h"

namespace Engine {
namespace {

constexpr int largestSide = 4096;

/// A coverage picture and the means to draw on it.
struct Pad {
    explicit Pad(Vector2Int size)
        : surface(cairo_image_surface_create(CAIRO_FORMAT_A8, size.x, size.y)),
          cairo(cairo_create(surface.get())) {}

    Owned<cairo_surface_t, cairo_surface_destroy> surface;
    Owned<cairo_t, cairo_destroy> cairo;
};

// Measuring and drawing share this path, so the measured box fits what is drawn.
void Trace(cairo_t* cairo, const GlyphAtlas::Key& key) {
    Global<Typefaces>().Select(cairo, key.face, key.size);
    const cairo_glyph_t glyph{key.index, key.shift, 0};
    cairo_glyph_path(cairo, &glyph, 1);
}

}  // namespace

GlyphAtlas::Picture GlyphAtlas::Find(const Key& key) {
    if (const auto found = pictures.find(key); found != pictures.end()) return found->second;
    // Stored only afterwards, as rasterising may clear the map. Blanks are stored too, so a space
    // is measured once a generation.
    const Picture picture = Rasterise(key);
    pictures.emplace(key, picture);
    return picture;
}

GlyphAtlas::Picture GlyphAtlas::Rasterise(const Key& key) {
    const Pad measure({1, 1});  // on an empty one, Cairo would skip the glyph
    Trace(measure.cairo.get(), key);
    glm::dvec2 low, high;  // y down
    cairo_path_extents(measure.cairo.get(), &low.x, &low.y, &high.x, &high.y);
    if (low == high) return {};

    const double margin = key.outline + 1;  // a clear rim keeps neighbours apart under filtering
    // With no outline, extents from (0.4, -7.2) to (5.1, 0) give corner (-1, -9) and size (8, 10).
    // With y turned up, the area returned runs from (-1, -1) to (7, 9).
    const Vector2Int corner = glm::floor(low - margin);
    const Vector2Int size = Vector2Int(glm::ceil(high + margin)) - corner;
    // What remains fits an empty atlas beside the solid patch, so Allocate needs at most one
    // renewal.
    if (std::max(size.x, size.y) > side - solidSize) return {};

    const Pad pad(size);
    cairo_t* cairo = pad.cairo.get();
    cairo_translate(cairo, -corner.x, -corner.y);
    Trace(cairo, key);
    cairo_fill_preserve(cairo);
    if (key.outline > 0) {
        // A stroke is centred on the path and half of it falls inside, so reaching out by 3 takes
        // a width of 6.
        cairo_set_line_width(cairo, 2 * key.outline);
        cairo_set_line_join(cairo, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cairo);
    }
    cairo_surface_flush(pad.surface.get());

    // This may replace the texture, so the upload and the coordinates must come after it.
    const Vector2Int place = Allocate(size);
    const int stride = cairo_image_surface_get_stride(pad.surface.get());
    const std::span bytes(cairo_image_surface_get_data(pad.surface.get()), stride * size.y);
    texture->SetTexels(place, size, bytes, stride);
    return {Rect::FromCorners({corner.x, -corner.y - size.y}, {corner.x + size.x, -corner.y}),
            texture->Uv(place, size)};
}

Vector2Int GlyphAtlas::Allocate(Vector2Int size) {
    // The next shelf starts below the tallest glyph of this one.
    if (cursor.x + size.x > side) cursor = {0, cursor.y + std::exchange(shelfHeight, 0)};
    if (cursor.y + size.y > side) BeginGeneration();
    shelfHeight = std::max(shelfHeight, size.y);
    return std::exchange(cursor, cursor + Vector2Int(size.x, 0));
}

void GlyphAtlas::BeginGeneration() {
    if (texture) {
        // Full again at once: one screen's text doesn't fit.
        if (Time::FrameCount() <= renewalFrame + 1) side = std::min(2 * side, largestSide);
        // Textures retired earlier in this same frame are kept, as quads already made may still be
        // drawn from them.
        if (Time::FrameCount() != renewalFrame) retired.clear();
        retired.push_back(std::move(texture));
    }
    renewalFrame = Time::FrameCount();
    ++generation;
    pictures.clear();

    texture = std::make_unique<Texture>(Vector2Int(side), Texture::Format::Coverage, Texture::Copy::OnlyInGl);
    // Full coverage in one corner, for plain shapes such as underlines; the first shelf starts
    // beside it.
    texture->SetTexels({}, Vector2Int(solidSize), std::vector<std::uint8_t>(solidSize * solidSize, 255));
    cursor = {solidSize, 0};
    shelfHeight = solidSize;
}

}  // namespace Engine
