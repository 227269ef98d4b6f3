#pragma once

#include <string>

#include "Framework/Prelude.h"

namespace Kvo {
inline namespace ColorExtensions {

/// A channel is 'r', 'g', 'b' or 'a'. Any other letter changes nothing, and reads as 0.
Color SetChan(Color color, char channel, float value);
float GetChan(Color color, char channel);

inline Color Alpha(Color color, float alpha) {
    return {color.r, color.g, color.b, alpha};
}

/// "0xFF8000": without the alpha.
std::string ToHex(Color color);

}  // namespace ColorExtensions
}  // namespace Kvo
