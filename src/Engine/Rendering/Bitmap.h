#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

#include "Engine/Maths/Color.h"

namespace Engine {

/// A picture in memory: rows from the top, four bytes a pixel (red, green, blue, straight alpha).
struct Bitmap {
    static std::optional<Bitmap> Load(const std::filesystem::path& file);

    /// Says whether the file could be written.
    [[nodiscard]] bool SavePng(const std::filesystem::path& file) const;

    /// The pixel at a position counted from the lower left corner, as on the screen.
    Color At(Vector2Int position) const;

    Vector2Int size;
    std::vector<std::uint8_t> bytes;
};

}  // namespace Engine
