/*
 * Turns a text layout into textured quads and keeps them until the raster scale or the atlas
 * generation changes. Quads chooses the scale, then Build stacks the layers, and Place fetches
 * each glyph's picture from the atlas and converts its area back to layout units. Quads doesn't
 * compare the layout or the material with those of the last call.
 */
#include "Engine/Text/Lettering.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Text/GlyphAtlas.h"

namespace Engine {
namespace {

constexpr float toleratedStretch = 1.3f;
constexpr float largestRaster = 384;  // pixels to the em; larger glyphs are stretched
constexpr float largestShifted = 40;  // larger glyphs are evenly spaced on whole pixels
// Limits a glyph to three pictures at each size and outline, at shifts of 0, 1/3 and 2/3.
constexpr float shiftsToAPixel = 3;
constexpr float italicSlant = 0.2f;

// Of the font size.
constexpr float underlineDepth = 0.17f;
constexpr float underlineThickness = 0.07f;

float RoundTo(float value, float stepsToOne) {
    return std::round(value * stepsToOne) / stepsToOne;
}

}  // namespace

std::span<const Lettering::Quad> Lettering::Quads(const TextLayout& layout, const FontMaterial* material,
                                                  float scale) {
    // Written this way round so that NaN is turned away along with zero and negative scales.
    if (!(scale > 0) || std::isinf(scale)) return {};
    if (const float chosen = ChooseScale(scale); std::exchange(rasterScale, chosen) != chosen) Forget();

    // The atlas may begin anew while the quads are made, and once more to grow.
    const GlyphAtlas& atlas = Global<GlyphAtlas>();
    for (int attempt = 0; attempt < 3 && generation != atlas.Generation(); ++attempt) {
        // Noted before building: if the atlas is renewed midway, the numbers differ and the loop
        // builds again. The limit on attempts ends it for text that never fits.
        generation = atlas.Generation();
        Build(layout, material ? *material : FontMaterial());
    }
    return quads;
}

float Lettering::ChooseScale(float scale) {
    // A text drawn in this frame or the last at another scale is taken to be zooming. While it
    // does, new rasters are made only in powers of two: from a raster of 1, scale 1.2 is
    // stretched, but 1.4 passes 1.3 and gives 2. Once the scale holds still, the glyphs are made
    // at exactly that scale.
    const bool changing = lastFrame >= Time::FrameCount() - 1 && std::abs(scale - lastScale) > scale * 1e-5f;
    lastFrame = Time::FrameCount();
    lastScale = scale;
    if (!changing) return std::abs(scale - rasterScale) > scale * 1e-4f ? scale : rasterScale;
    return scale > rasterScale * toleratedStretch ? std::max(1.f, std::exp2(std::ceil(std::log2(scale))))
                                                  : rasterScale;
}

void Lettering::Build(const TextLayout& layout, const FontMaterial& material) {
    quads.clear();
    const auto addLayer = [&](float outline, Vector2 offset, std::optional<Color> color) {
        for (const TextLayout::Line& line : layout.lines) {
            for (const TextLayout::Glyph& glyph : line.glyphs) {
                Quad quad = Place(glyph, outline, offset);
                quad.color = color ? color : glyph.style.color;
                if (quad.area.width > 0) quads.push_back(quad);
                // Underlines belong to the face layer alone, and are added even for a blank glyph,
                // so that they run on below spaces.
                if (glyph.style.underline && !color) quads.push_back(Underline(glyph));
            }
        }
    };
    // Back to front: shadow, outline, then the face in the glyphs' own colours.
    if (material.shadow != Vector2()) addLayer(material.outline, material.shadow, material.shadowColor);
    if (material.outline > 0) addLayer(material.outline, {}, material.outlineColor);
    addLayer(0, {}, std::nullopt);
}

Lettering::Quad Lettering::Place(const TextLayout::Glyph& glyph, float outline, Vector2 offset) const {
    // Size 100 at raster scale 5 would take 500 pixels; the scale drops to 3.84 and the result is
    // stretched.
    const float scale = std::min(rasterScale, largestRaster / glyph.style.size);
    // Steps of a quarter pixel let nearly equal sizes share pictures.
    const float pixels = std::max(RoundTo(glyph.style.size * scale, 4), 1.f);
    // At 20 pixels to the em, x = 10.4 becomes 10 1/3: origin 10, shift 1/3. The height is always
    // rounded to a whole pixel, which keeps baselines sharp.
    const float x = RoundTo(glyph.position.x * scale, pixels > largestShifted ? 1 : shiftsToAPixel);
    const Vector2 origin{std::floor(x), std::round(glyph.position.y * scale)};

    const auto [area, uv] = Global<GlyphAtlas>().Find({.face = glyph.face,
                                                       .index = glyph.index,
                                                       .size = pixels,
                                                       .outline = outline * pixels,
                                                       .shift = RoundTo(x - origin.x, shiftsToAPixel)});
    const Vector2 shifted = origin + glm::round(offset * pixels);
    return {.area = Rect::FromCorners((shifted + area.Min()) / scale, (shifted + area.Max()) / scale),
            .uv = uv,
            .slant = glyph.style.italic ? italicSlant : 0,
            .baseline = shifted.y / scale};
}

Lettering::Quad Lettering::Underline(const TextLayout::Glyph& glyph) const {
    // Snapped to raster pixels. For size 20 at scale 2 and a baseline of 0, the bottom goes from
    // -3.4 to -3.5 and the thickness from 1.4 to 1.5; it is never thinner than one pixel.
    const float bottom = RoundTo(glyph.position.y - underlineDepth * glyph.style.size, rasterScale);
    const float thickness =
        std::max(RoundTo(underlineThickness * glyph.style.size, rasterScale), 1 / rasterScale);
    return {{glyph.position.x, bottom, glyph.advance, thickness},
            Global<GlyphAtlas>().SolidUv(),
            glyph.style.color};
}

}  // namespace Engine
