#pragma once

#include <array>

#include "Image.h"

namespace Cook {

inline constexpr int maxTextureSize = 4096;

struct Sprite {
    std::string name;
    Image image;
    double density = 1;                     // texels to an SVG pixel
    std::array<double, 2> pivot{0.5, 0.5};  // fractions of the image, y up
    std::array<double, 4> border{};         // texels: left, bottom, right, top
    bool alone = false;                     // on a picture of its own, never in the sheet's atlas
};

/// Draws each top-level group of an SVG sheet that has an id, apart from the others.
std::vector<Sprite> DrawSheet(const Job& job);

}  // namespace Cook
