#pragma once

#include <span>

#include "Engine/Text/TextLayout.h"

namespace Engine {

/// The quads, in the glyph atlas, that show a layout. They are made for the scale at which the text is
/// seen, a texel to a pixel, and kept. While that scale is changing, the ones at hand are stretched.
class Lettering {
public:
    struct Quad {
        Rect area;
        Rect uv;
        std::optional<Color> color;  // none: the text's own
        float slant = 0;             // how far a point moves right for each unit above the baseline
        float baseline = 0;
    };

    /// Back to front. `scale` is the pixels to a unit. Pass the same layout and material until Forget.
    std::span<const Quad> Quads(const TextLayout& layout, const FontMaterial* material, float scale);

    void Forget() { generation = 0; }

private:
    float ChooseScale(float scale);
    void Build(const TextLayout& layout, const FontMaterial& material);
    Quad Place(const TextLayout::Glyph& glyph, float outline, Vector2 offset) const;
    Quad Underline(const TextLayout::Glyph& glyph) const;

    std::vector<Quad> quads;
    int generation = 0;  // the atlas's, when the quads were made
    float rasterScale = 0;
    float lastScale = 0;
    std::optional<std::int64_t> lastFrame;
};

}  // namespace Engine
