#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "Engine/Assets/Asset.h"
#include "Engine/Maths/Rect.h"

namespace Engine {

struct GpuTexture;

/// A picture to draw with: a cooked ".png" file, which is decoded only once it is drawn, or one that is
/// filled in at run time. Texels count from the top left; texture coordinates run from (0, 0) at the
/// lower left to (1, 1).
class Texture : public Asset {
public:
    enum class Format {
        Rgba,      // four bytes a texel, with straight alpha
        Coverage,  // one byte a texel: the alpha of white
    };

    static void Describe(Schema<Texture>& schema);

    Texture() = default;
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    /// Where the texels of a texture made at run time are kept.
    enum class Copy {
        Kept,      // here too, so that GL's copy can go while it is out of use, and be made again
        OnlyInGl,  // in GL's copy alone, which stays as long as the texture does
    };

    /// A transparent texture, for SetTexels to fill.
    Texture(Vector2Int size, Format format, Copy copy = Copy::Kept);

    Vector2Int Size() const { return size; }

    /// The texture coordinates of a block of texels.
    Rect Uv(Vector2 topLeft, Vector2 blockSize) const;

    /// Replaces a block of a texture made at run time. The rows of `bytes` go from the top and begin
    /// `stride` bytes apart; 0 means that nothing lies between them.
    void SetTexels(Vector2Int topLeft, Vector2Int blockSize, std::span<const std::uint8_t> bytes,
                   int stride = 0);

protected:
    explicit Texture(Vector2Int size) : size(size) {}

private:
    friend class TextureStore;

    /// Texels that GL has yet to get, of a texture that does not keep them.
    struct Block {
        Vector2Int topLeft;
        Vector2Int size;
        std::vector<std::uint8_t> bytes;
    };

    void OnLoaded(const DataNode& source) override;
    int BytesPerTexel() const { return format == Format::Rgba ? 4 : 1; }

    Vector2Int size{1};
    Format format = Format::Rgba;
    bool madeAtRunTime = false;
    Copy copy = Copy::Kept;
    std::vector<std::uint8_t> texels;  // of one made at run time that keeps them; premultiplied
    mutable int staleFromRow = 0;      // the rows that changed since it was last drawn
    mutable int staleToRow = 0;
    mutable std::vector<Block> blocks;  // premultiplied
    mutable std::shared_ptr<GpuTexture> gpu;
};

/// A texture that a camera draws into, with a depth buffer. It is transparent until one has.
class RenderTexture final : public Texture {
public:
    explicit RenderTexture(Vector2Int size) : Texture(glm::max(size, 1)) {}
};

/// Multiplies the colours of four-byte texels by their alpha.
void Premultiply(std::span<std::uint8_t> texels);

}  // namespace Engine
