/*
 * Reads and writes a colour's channels by letter through one shared lookup, and formats a colour
 * as hex.
 */
#include "Framework/Extensions/ColorExtensions.h"

namespace Kvo {
inline namespace ColorExtensions {
namespace {

// Null for an unknown letter, so callers test it before use. The pointer leads into the caller's
// own colour and must not outlive it.
float* Channel(Color& color, char letter) {
    switch (letter) {
        case 'r': return &color.r;
        case 'g': return &color.g;
        case 'b': return &color.b;
        case 'a': return &color.a;
        default: return nullptr;
    }
}

}  // namespace

Color SetChan(Color color, char channel, float value) {
    if (float* chosen = Channel(color, channel)) *chosen = value;
    return color;
}

float GetChan(Color color, char channel) {
    const float* chosen = Channel(color, channel);
    return chosen ? *chosen : 0;
}

std::string ToHex(Color color) {
    return "0x" + color.ToHex().substr(0, 6);
}

}  // namespace ColorExtensions
}  // namespace Kvo
