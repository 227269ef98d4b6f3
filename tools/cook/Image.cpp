/*
 * Measures, cuts, joins and saves pictures whose texels lie in one vector, row after row. Cut and
 * Paste work together to build larger pictures with repeated edges, and Bleed changes only the
 * colour of clear texels, so what Ink and IsOpaque report stays the same.
 */
#include "Image.h"

#include <algorithm>

#include <stb_image_write.h>

namespace Cook {

bool Image::IsOpaque() const {
    return std::ranges::all_of(texels, [](Texel texel) { return texel.a == 255; });
}

Region Image::Ink() const {
    // The bounds start inside out, so a picture with nothing visible fails the last test. Right
    // and bottom lie one past the ink: a lone texel at (3, 5) gives {3, 5, 1, 1}.
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y).a == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Region{left, top, right - left, bottom - top} : Region{};
}

// A region that starts at x = -4 reads column 0 for its first four columns. The picture must have
// at least one texel for the clamping to be valid.
Image Image::Cut(Region region) const {
    Image cut(region.width, region.height);
    for (int y = 0; y < cut.height; ++y) {
        for (int x = 0; x < cut.width; ++x)
            cut.At(x, y) =
                At(std::clamp(region.x + x, 0, width - 1), std::clamp(region.y + y, 0, height - 1));
    }
    return cut;
}

// Replaces texels, alpha included, without blending. Nothing is checked, so the other picture must
// lie wholly inside this one.
void Image::Paste(const Image& other, int x, int y) {
    for (int row = 0; row < other.height; ++row)
        std::copy_n(&other.texels[row * other.width], other.width, &At(x, y + row));
}

void Image::Bleed() {
    constexpr int reach = 8;

    struct Spot {
        int x, y;
    };
    std::vector<bool> coloured(texels.size());
    std::vector<Spot> front;
    for (int i = 0; i < width * height; ++i) {
        coloured[i] = texels[i].a > 0;
        if (coloured[i]) front.push_back({i % width, i / width});
    }
    // Each round goes one texel further out, up to eight. A texel is marked as soon as it is
    // filled, so the first neighbour to reach it decides its colour.
    for (int ring = 0; ring < reach; ++ring) {
        std::vector<Spot> next;
        for (const Spot from : front) {
            for (const Spot step : {Spot{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
                const int x = from.x + step.x, y = from.y + step.y;
                if (x < 0 || y < 0 || x >= width || y >= height || coloured[y * width + x]) continue;
                coloured[y * width + x] = true;
                At(x, y) = At(from.x, from.y);
                At(x, y).a = 0;
                next.push_back({x, y});
            }
        }
        front = std::move(next);
    }
}

void Image::SavePng(const Path& file) const {
    // Unfiltered rows: flat-coloured art packs as small that way, and the game decodes it in half the
    // time, since undoing the filters cost more than inflating.
    stbi_write_force_png_filter = 0;
    std::string bytes;
    const auto append = [](void* to, void* data, int size) {
        static_cast<std::string*>(to)->append(static_cast<const char*>(data), size);
    };
    // A stride of 0 means that the rows lie close together. The picture is encoded in memory, so a
    // failure here leaves the file untouched.
    if (!stbi_write_png_to_func(append, &bytes, width, height, sizeof(Texel), texels.data(), 0))
        throw std::runtime_error("can't encode " + file.string());
    WriteFile(file, bytes);
}

}  // namespace Cook
