#include "Engine/Animation/Ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace Engine {
namespace {

using std::numbers::pi_v;

float Sine(float t) {
    return 1 - std::cos(t * pi_v<float> / 2);
}

float Quad(float t) {
    return t * t;
}

float Cubic(float t) {
    return t * t * t;
}

float Back(float t) {
    constexpr float pull = 1.70158f;  // overshoots by a tenth
    return t * t * ((pull + 1) * t - pull);
}

float Elastic(float t) {
    constexpr float period = 0.3f;
    return std::exp2(10 * (t - 1)) * std::cos((t - 1) * 2 * pi_v<float> / period);
}

/// Three hops, each twice as long as the last, and the rising half of a fourth.
float Bounce(float t) {
    float x = t * 11;
    float halfHop = 0.5f;
    for (; x > 2 * halfHop; halfHop *= 2) x -= 2 * halfHop;
    return x * (2 * halfHop - x) / 16;
}

/// The "In" form of each family, in the order of Ease.
constexpr std::array families{Sine, Quad, Cubic, Back, Elastic, Bounce};

}  // namespace

float Eased(Ease ease, float t) {
    if (t >= 1) return 1;
    if (t <= 0 || ease == Ease::Step) return 0;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::Smooth) return t * t * (3 - 2 * t);

    const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
    const auto in = families.at(index / 3);
    if (index % 3 == 0) return in(t);
    if (index % 3 == 1) return 1 - in(1 - t);
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

}  // namespace Engine
