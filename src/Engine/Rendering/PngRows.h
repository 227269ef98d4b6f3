#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <span>

#include "Engine/Maths/Vector.h"

struct png_struct_def;
struct png_info_def;

namespace Engine {

/// Reads a picture from a PNG file a few rows at a time, from the top, four bytes a pixel (red, green,
/// blue, straight alpha), so that a large one need never be held whole beside its GPU copy.
class PngRows {
public:
    /// None for a file that is not a PNG, or whose rows come interlaced and so cannot be read in turn.
    static std::unique_ptr<PngRows> Open(const std::filesystem::path& file);

    PngRows(const PngRows&) = delete;
    PngRows& operator=(const PngRows&) = delete;
    ~PngRows();

    Vector2Int Size() const { return size; }

    /// Fills `rows`, which holds whole rows, with the next ones. Says whether the file held them.
    [[nodiscard]] bool Read(std::span<std::uint8_t> rows);

private:
    PngRows() = default;
    bool ReadHeader();

    std::FILE* file = nullptr;
    png_struct_def* png = nullptr;
    png_info_def* info = nullptr;
    Vector2Int size;
};

}  // namespace Engine
