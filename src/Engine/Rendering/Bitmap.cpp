/*
 * Loads pictures as four channels with stb_image, whatever the file holds, saves them as PNG and
 * reads single pixels.
 */
#include "Engine/Rendering/Bitmap.h"

#include <stb_image.h>
#include <stb_image_write.h>

namespace Engine {

std::optional<Bitmap> Bitmap::Load(const std::filesystem::path& file) {
    Bitmap bitmap;
    stbi_uc* decoded = stbi_load(file.c_str(), &bitmap.size.x, &bitmap.size.y, nullptr, 4);
    if (!decoded) return std::nullopt;
    bitmap.bytes.assign(decoded, decoded + std::ptrdiff_t{4} * bitmap.size.x * bitmap.size.y);
    stbi_image_free(decoded);
    return bitmap;
}

bool Bitmap::SavePng(const std::filesystem::path& file) const {
    return stbi_write_png(file.c_str(), size.x, size.y, 4, bytes.data(), 4 * size.x) != 0;
}

Color Bitmap::At(Vector2Int position) const {
    // Rows are stored from the top, so y is turned over: in a 3 by 2 picture, (1, 0) starts at
    // byte 4 * (1 * 3 + 1) = 16.
    const int first = 4 * ((size.y - 1 - position.y) * size.x + position.x);
    return Color::FromVector(
        Vector4(bytes.at(first), bytes.at(first + 1), bytes.at(first + 2), bytes.at(first + 3)) / 255.f);
}

}  // namespace Engine
