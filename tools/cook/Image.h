#pragma once

#include <cstdint>

#include "Job.h"

namespace Cook {

struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
};

/// Texels from the top left.
struct Region {
    int x = 0, y = 0, width = 0, height = 0;
};

/// A picture with straight alpha, row by row from the top.
struct Image {
    Image(int width, int height) : width(width), height(height), texels(width * height) {}

    Texel& At(int x, int y) { return texels[y * width + x]; }
    Texel At(int x, int y) const { return texels[y * width + x]; }

    bool IsOpaque() const;

    /// The least region that holds all that can be seen; it has no width if nothing can.
    Region Ink() const;

    /// Where the region reaches beyond the picture, the texels of the edge are repeated.
    Image Cut(Region region) const;
    void Paste(const Image& other, int x, int y);

    /// Spreads colours into the clear texels near them, so that filtering draws no dark fringe.
    void Bleed();

    void SavePng(const Path& file) const;

    int width;
    int height;
    std::vector<Texel> texels;
};

}  // namespace Cook
