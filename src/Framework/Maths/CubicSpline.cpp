#include "Framework/Maths/CubicSpline.h"

#include <algorithm>
#include <stdexcept>

namespace Kvo {
namespace {

/// That many thousandths of a signed value, rounded toward zero. Being kept unsigned lets it wrap.
glm::uvec3 Share(int t, glm::uvec3 value) {
    const auto thousandths = static_cast<unsigned>(std::clamp(t, 0, HermiteSegmentInt::rangeMax));
    return glm::ivec3(thousandths * value) / HermiteSegmentInt::rangeMax;
}

}  // namespace

HermiteSegmentInt::HermiteSegmentInt(glm::ivec3 P0, glm::ivec3 P1, glm::ivec3 T0, glm::ivec3 T1)
    : P0(P0), T0(T0) {
    const glm::uvec3 way = glm::uvec3(P1) - this->P0;
    a = this->T0 + glm::uvec3(T1) - 2u * way;
    b = way - this->T0 - a;
}

glm::ivec3 HermiteSegmentInt::Interpolate(int t) const {
    return P0 + Share(t, T0 + Share(t, b + Share(t, a)));
}

glm::ivec3 HermiteSegmentInt::SplineTangent(int t) const {
    return T0 + Share(t, Share(t, 3u * a) + 2u * b);
}

void Internal::CheckSplinePoints(std::size_t points, std::size_t tangents) {
    if (points < 2) throw std::invalid_argument("There must be at least 2 points to create a CubicSpline.");
    if (points != tangents) throw std::invalid_argument("Points and Tangents must be of same size");
}

}  // namespace Kvo
