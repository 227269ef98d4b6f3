/*
 * Holds the CPU side of textures. A picture file only has its size read on loading, while a
 * texture made at run time takes texels through SetTexels, which premultiplies them and either
 * writes them to the kept copy, widening the range of stale rows, or queues them as a block.
 * TextureStore later uploads those rows or blocks and clears the record of them.
 */
#include "Engine/Rendering/Texture.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>

#include <stb_image.h>

#include "Engine/Assets/Schema.h"

namespace Engine {

ENGINE_REGISTER(Texture);

void Texture::Describe(Schema<Texture>& schema) {
    schema.FileExtension(".png");
}

// The texel count relies on format being set already, which the order of the members ensures. The
// kept texels start as zeros, hence transparent.
Texture::Texture(Vector2Int size, Format format, Copy copy)
    : size(size),
      format(format),
      madeAtRunTime(true),
      copy(copy),
      texels(copy == Copy::Kept ? static_cast<std::size_t>(size.x) * size.y * BytesPerTexel() : 0) {}

void Texture::OnLoaded(const DataNode& source) {
    if (!source.IsNull()) source.Fail("expected the path of a picture");
    if (!stbi_info(File().c_str(), &size.x, &size.y, nullptr))
        throw ContentError(Path() + ".png: this is no picture");
}

Rect Texture::Uv(Vector2 topLeft, Vector2 blockSize) const {
    const Vector2 whole = size;
    // Rows count downwards but v runs upwards, so the block's bottom edge gives y: 20 rows from
    // row 10 of 100 start at 1 - 30 / 100 = 0.7 and are 0.2 high.
    return {topLeft.x / whole.x, 1 - (topLeft.y + blockSize.y) / whole.y, blockSize.x / whole.x,
            blockSize.y / whole.y};
}

void Texture::SetTexels(Vector2Int topLeft, Vector2Int blockSize, std::span<const std::uint8_t> bytes,
                        int stride) {
    if (blockSize.x <= 0 || blockSize.y <= 0) return;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{blockSize.x} * BytesPerTexel();
    const std::ptrdiff_t step = stride > 0 ? stride : rowBytes;
    const Vector2Int end = topLeft + blockSize;
    // The last row needs no padding after it: 3 rows of 8 bytes with a stride of 10 take 2 * 10 +
    // 8 = 28 bytes.
    if (!madeAtRunTime || topLeft.x < 0 || topLeft.y < 0 || end.x > size.x || end.y > size.y ||
        std::ssize(bytes) < (blockSize.y - 1) * step + rowBytes) {
        throw std::out_of_range("the texels do not fit the texture");
    }

    Block* block = nullptr;
    if (copy == Copy::OnlyInGl) {
        // Blocks are uploaded in the order they were added, so where two overlap the later one
        // wins.
        block = &blocks.emplace_back(Block{topLeft, blockSize, {}});
        block->bytes.resize(blockSize.y * rowBytes);
    }
    for (std::ptrdiff_t row = 0; row < blockSize.y; ++row) {
        const std::ptrdiff_t first =
            block ? row * rowBytes : ((topLeft.y + row) * size.x + topLeft.x) * BytesPerTexel();
        const auto target = std::span(block ? block->bytes : texels).subspan(first, rowBytes);
        std::ranges::copy(bytes.subspan(row * step, rowBytes), target.begin());
        // Works on the stored copy, leaving the caller's bytes as they were. Coverage has no
        // colours to multiply.
        if (format == Format::Rgba) Premultiply(target);
    }
    if (block) return;
    // An empty range must not count towards the minimum: after an upload both ends are 0, and rows
    // 5 to 8 should not drag in rows 0 to 4. Changing rows 2 to 3 next widens the range to 2 to 8.
    staleFromRow = staleFromRow < staleToRow ? std::min(staleFromRow, topLeft.y) : topLeft.y;
    staleToRow = std::max(staleToRow, end.y);
}

void Premultiply(std::span<std::uint8_t> texels) {
    // Four texels at a time, each channel widened to 16 bits: a large picture is premultiplied as it is
    // decoded, and this takes a third of the time that a texel at a time did.
    using Bytes = std::uint8_t __attribute__((ext_vector_type(16)));
    using Words = std::uint16_t __attribute__((ext_vector_type(16)));
    std::size_t at = 0;
    for (; at + sizeof(Bytes) <= texels.size(); at += sizeof(Bytes)) {
        Bytes block;
        // Copying through memcpy puts no demand on the alignment of the texels.
        std::memcpy(&block, &texels[at], sizeof block);
        const Words wide = __builtin_convertvector(block, Words);
        const Words alpha =
            __builtin_shufflevector(wide, wide, 3, 3, 3, 3, 7, 7, 7, 7, 11, 11, 11, 11, 15, 15, 15, 15);
        // The largest value, 255 * 255 + 127 = 65152, still fits in 16 bits, as does the sum on
        // the next line. For 200 at alpha 128, 25727 becomes (25727 + 1 + 100) >> 8 = 100.
        const Words product = wide * alpha + 127;
        const Words scaled = (product + 1 + (product >> 8)) >> 8;  // product / 255, for any product here
        // Indices from 16 up pick from wide, so each alpha comes through unmultiplied.
        block = __builtin_convertvector(
            __builtin_shufflevector(scaled, wide, 0, 1, 2, 19, 4, 5, 6, 23, 8, 9, 10, 27, 12, 13, 14, 31),
            Bytes);
        std::memcpy(&texels[at], &block, sizeof block);
    }
    // Handles the last one to three texels with the same rounding as above. The length must be a
    // multiple of four, since alpha is read at the fourth byte.
    for (; at < texels.size(); at += 4) {
        const int alpha = texels[at + 3];
        for (std::size_t i = at; i < at + 3; ++i)
            texels[i] = static_cast<std::uint8_t>((texels[i] * alpha + 127) / 255);
    }
}

}  // namespace Engine
