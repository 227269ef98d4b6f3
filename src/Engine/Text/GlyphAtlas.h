#pragma once

#include <compare>
#include <map>
#include <memory>
#include <vector>

#include "Engine/Rendering/Texture.h"

namespace Engine {

/// The one texture that all text is drawn from. A glyph is rasterised when it is first asked for. Once
/// the texture is full a new generation begins on an empty one, which bounds the memory.
class GlyphAtlas {
public:
    /// Lengths are pixels.
    struct Key {
        int face = 0;
        unsigned index = 0;
        float size = 0;
        float outline = 0;  // how far the shape is swollen
        float shift = 0;    // to the right, by a fraction of a pixel

        auto operator<=>(const Key&) const = default;
    };

    struct Picture {
        Rect area;  // whole pixels from the glyph's origin, y up; empty for a blank
        Rect uv;
    };

    GlyphAtlas() { BeginGeneration(); }

    /// May begin a new generation, in which the pictures found before are void.
    Picture Find(const Key& key);

    /// Coordinates at which the texture is solid.
    Rect SolidUv() const { return texture->Uv(Vector2(solidSize) / 2.f, {}); }

    int Generation() const { return generation; }

    /// It lasts at least to the end of the frame.
    const Texture& GetTexture() const { return *texture; }

private:
    static constexpr int solidSize = 4;

    Picture Rasterise(const Key& key);
    Vector2Int Allocate(Vector2Int size);
    void BeginGeneration();

    std::unique_ptr<Texture> texture;
    std::vector<std::unique_ptr<Texture>> retired;  // in `renewalFrame`, when they may await drawing
    std::map<Key, Picture> pictures;
    Vector2Int cursor;  // the first free texel of the shelf being filled
    int shelfHeight = 0;
    int side = 1024;
    int generation = 0;
    std::int64_t renewalFrame = 0;
};

}  // namespace Engine
