#pragma once

#include <vector>

#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/Texture.h"

namespace Engine {

/// A named part of a texture. It is measured in the pixels of its artwork, which are those of a screen
/// of 720 lines: one unit of a canvas each.
class Sprite : public Asset {
public:
    /// Artwork pixels to a unit of the world.
    static constexpr float pixelsPerUnit = 60;

    static void Describe(Schema<Sprite>& schema);

    Sprite() = default;

    /// The whole of a texture, one pixel to a texel.
    explicit Sprite(AssetPtr<Texture> whole);

    const AssetPtr<Texture>& GetTexture() const { return texture; }
    Rect Uv() const { return texture->Uv(rect.Min(), rect.Size()); }
    Vector2 Size() const { return rect.Size() / density; }

    /// A fraction of its size, from the lower left.
    Vector2 Pivot() const { return pivot; }

    /// The left, bottom, right and top margins that slicing does not stretch.
    Vector4 Border() const { return border / density; }

    /// Whether no part of it is transparent.
    bool IsOpaque() const { return opaque; }

    /// Adds up to nine quads that fill `area` without stretching the border, each pixel of which takes
    /// `scale` units. Where the area is too small for it, the border shrinks.
    void AddSliced(std::vector<Vertex>& quads, const Rect& area, Color color = {}, float scale = 1) const;

private:
    void OnLoaded(const DataNode& source) override;

    AssetPtr<Texture> texture;
    Rect rect;  // texels from the top left; left out, the whole texture
    Vector2 pivot{0.5f};
    Vector4 border;     // texels
    float density = 1;  // texels to a pixel
    bool opaque = false;
};

}  // namespace Engine
