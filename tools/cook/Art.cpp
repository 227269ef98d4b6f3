/*
 * Turns a drawn sheet into pictures and the sprite assets that refer to them. CookSheet spreads
 * the colours of each sprite, then sends it one of two ways: a big or lone sprite is saved at once
 * as its own picture, and the others are collected for WriteAtlas, which packs them into one. Both
 * ways end in WriteAsset, which notes the sprite's place in its texture.
 */
#include "Art.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <stb_rect_pack.h>

#include "Sheet.h"

namespace Cook {
namespace {

constexpr int padding = 4;  // texels round each sprite of an atlas, which repeat its edge

// The area limit is 409600 texels: 1500x200 fits with 300000, 700x600 doesn't with 420000, and
// 1600x10 fails on its length alone.
bool FitsAnAtlas(const Sprite& sprite) {
    const Image& image = sprite.image;
    return !sprite.alone && image.width * image.height <= 640 * 640 &&
           std::max(image.width, image.height) <= 1536;
}

Path SpritePath(const Job& job, const Sprite& sprite) {
    return Path(job.name).replace_extension() / sprite.name;
}

// The position is that of the sprite itself, without its padding. Only a sprite with its own
// picture can be marked opaque.
void WriteAsset(Job& job, const Sprite& sprite, const Path& texture, int x, int y) {
    WriteFile(job.Output(SpritePath(job, sprite).concat(".yaml")),
              fmt::format("type: Sprite\ntexture: {}\nrect: [{}, {}, {}, {}]\npivot: [{:.5f}]\nborder: [{}]\n"
                          "density: {}\n{}",
                          texture.generic_string(), x, y, sprite.image.width, sprite.image.height,
                          fmt::join(sprite.pivot, ", "), fmt::join(sprite.border, ", "), sprite.density,
                          !FitsAnAtlas(sprite) && sprite.image.IsOpaque() ? "opaque: true\n" : ""));
}

/// Places the rectangles in a roughly square picture, and gives that picture, still clear.
Image Pack(const Job& job, std::vector<stbrp_rect>& places) {
    int area = 0, width = 0, height = 0;
    for (const stbrp_rect& place : places) {
        area += place.w * place.h;
        width = std::max(width, place.w);
    }
    // Four rectangles of 100x100 have an area of 40000, so the width is 200 * 1.1 = 220. It is
    // never less than the widest rectangle.
    width = std::clamp(static_cast<int>(std::sqrt(area) * 1.1), width, maxTextureSize);

    stbrp_context packer;
    // With a node for each texel of the width, stb_rect_pack needn't round widths up. The packer
    // points into this vector, which must outlive the packing.
    std::vector<stbrp_node> nodes(width);
    stbrp_init_target(&packer, width, maxTextureSize, nodes.data(), width);
    if (!stbrp_pack_rects(&packer, places.data(), static_cast<int>(places.size())))
        job.Fail(1, "the sprites don't fit one atlas: split the sheet, or lower its data-density");
    for (const stbrp_rect& place : places) height = std::max(height, place.y + place.h);
    return {width, height};
}

void WriteAtlas(Job& job, std::span<const Sprite> sprites) {
    std::vector<stbrp_rect> places;
    for (const Sprite& sprite : sprites)
        places.push_back({.w = sprite.image.width + 2 * padding, .h = sprite.image.height + 2 * padding});

    Image atlas = Pack(job, places);
    // Packing keeps the order of the rectangles, so places[i] still belongs to sprites[i].
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const stbrp_rect& place = places[i];
        atlas.Paste(sprites[i].image.Cut({-padding, -padding, place.w, place.h}), place.x, place.y);
        WriteAsset(job, sprites[i], Path(job.name).replace_extension(), place.x + padding, place.y + padding);
    }
    atlas.SavePng(job.OutputAs(".png"));
}

}  // namespace

void CookSheet(Job& job) {
    std::vector<Sprite> small;
    for (Sprite& sprite : DrawSheet(job)) {
        // Done before any cutting, so that the repeated edges in the atlas carry the spread
        // colours too.
        sprite.image.Bleed();
        if (FitsAnAtlas(sprite)) {
            small.push_back(std::move(sprite));
        } else {
            sprite.image.SavePng(job.Output(SpritePath(job, sprite).concat(".png")));
            WriteAsset(job, sprite, SpritePath(job, sprite), 0, 0);
        }
    }
    if (!small.empty()) WriteAtlas(job, small);
}

}  // namespace Cook
