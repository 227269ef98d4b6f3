#include "Engine/Rendering/Texture.h"

#include <algorithm>
#include <stdexcept>

#include <stb_image.h>

#include "Engine/Assets/Schema.h"

namespace Engine {

ENGINE_REGISTER(Texture);

void Texture::Describe(Schema<Texture>& schema) {
    schema.FileExtension(".png");
}

Texture::Texture(Vector2Int size, Format format)
    : size(size), format(format), texels(static_cast<std::size_t>(size.x) * size.y * BytesPerTexel()) {}

void Texture::OnLoaded(const DataNode& source) {
    if (!source.IsNull()) source.Fail("expected the path of a picture");
    if (!stbi_info(File().c_str(), &size.x, &size.y, nullptr))
        throw ContentError(Path() + ".png: this is no picture");
}

Rect Texture::Uv(Vector2 topLeft, Vector2 blockSize) const {
    const Vector2 whole = size;
    return {topLeft.x / whole.x, 1 - (topLeft.y + blockSize.y) / whole.y, blockSize.x / whole.x,
            blockSize.y / whole.y};
}

void Texture::SetTexels(Vector2Int topLeft, Vector2Int blockSize, std::span<const std::uint8_t> bytes,
                        int stride) {
    if (blockSize.x <= 0 || blockSize.y <= 0) return;
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{blockSize.x} * BytesPerTexel();
    const std::ptrdiff_t step = stride > 0 ? stride : rowBytes;
    const Vector2Int end = topLeft + blockSize;
    if (texels.empty() || topLeft.x < 0 || topLeft.y < 0 || end.x > size.x || end.y > size.y ||
        std::ssize(bytes) < (blockSize.y - 1) * step + rowBytes) {
        throw std::out_of_range("the texels do not fit the texture");
    }

    for (std::ptrdiff_t row = 0; row < blockSize.y; ++row) {
        const std::ptrdiff_t first = ((topLeft.y + row) * size.x + topLeft.x) * BytesPerTexel();
        const auto target = std::span(texels).subspan(first, rowBytes);
        std::ranges::copy(bytes.subspan(row * step, rowBytes), target.begin());
        if (format == Format::Rgba) Premultiply(target);
    }
    staleFromRow = staleFromRow < staleToRow ? std::min(staleFromRow, topLeft.y) : topLeft.y;
    staleToRow = std::max(staleToRow, end.y);
}

void Premultiply(std::span<std::uint8_t> texels) {
    for (std::uint8_t *texel = texels.data(), *end = texel + texels.size(); texel != end; texel += 4) {
        const int alpha = texel[3];
        if (alpha == 255) continue;
        for (int i = 0; i < 3; ++i) texel[i] = static_cast<std::uint8_t>((texel[i] * alpha + 127) / 255);
    }
}

}  // namespace Engine
