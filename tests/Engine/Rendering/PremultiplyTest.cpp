#include <cstdint>
#include <vector>

#include <gtest/gtest.h>

#include "Engine/Rendering/Texture.h"

namespace Engine {
namespace {

// Every colour under every alpha, rounded to the nearest, whether a texel falls in a block of four or in
// the texels left over after the last block.
TEST(PremultiplyTest, EveryColourAndAlphaRoundsToTheNearest) {
    std::vector<std::uint8_t> texels;
    for (int alpha = 0; alpha < 256; ++alpha) {
        for (int colour = 0; colour < 256; ++colour)
            texels.insert(texels.end(),
                          {std::uint8_t(colour), std::uint8_t(255 - colour), 7, std::uint8_t(alpha)});
    }
    texels.insert(texels.end(), {200, 100, 255, 128, 255, 1, 90, 254, 3, 4, 5, 0});
    const std::vector<std::uint8_t> straight = texels;

    Premultiply(texels);
    for (std::size_t at = 0; at < texels.size(); at += 4) {
        const int alpha = straight[at + 3];
        for (std::size_t i = at; i < at + 3; ++i)
            ASSERT_EQ(texels[i], (straight[i] * alpha + 127) / 255)
                << "texel " << at / 4 << ", alpha " << alpha;
        ASSERT_EQ(texels[at + 3], alpha);
    }
}

}  // namespace
}  // namespace Engine
