/*
 * Evaluates a whole-number cubic by nested multiplication, scaling by thousandths at each level
 * and dropping the fraction there. The constructor works out the coefficients once for both
 * position and tangent.
 */
#include "Framework/Maths/CubicSpline.h"

#include <algorithm>
#include <stdexcept>

namespace Kvo {
namespace {

/// That many thousandths of a signed value, rounded toward zero. Being kept unsigned lets it wrap.
glm::uvec3 Share(int t, glm::uvec3 value) {
    const auto thousandths = static_cast<unsigned>(std::clamp(t, 0, HermiteSegmentInt::rangeMax));
    // The product goes back to signed before the division, or negative values would divide as huge
    // ones: -3 at 500 is -1500, giving -1.
    return glm::ivec3(thousandths * value) / HermiteSegmentInt::rangeMax;
}

}  // namespace

HermiteSegmentInt::HermiteSegmentInt(glm::ivec3 P0, glm::ivec3 P1, glm::ivec3 T0, glm::ivec3 T1)
    : P0(P0), P1(P1), T0(T0), T1(T1) {
    const glm::uvec3 way = this->P1 - this->P0;
    cache_calcA = this->T0 + this->T1 - 2u * way;
    // Subtracting the cubic coefficient leaves 3 * way - 2 * T0 - T1.
    cache_calcB = way - this->T0 - cache_calcA;
}

glm::ivec3 HermiteSegmentInt::Interpolate(int t) const {
    return P0 + Share(t, T0 + Share(t, cache_calcB + Share(t, cache_calcA)));
}

glm::ivec3 HermiteSegmentInt::SplineTangent(int t) const {
    return T0 + Share(t, Share(t, 3u * cache_calcA) + 2u * cache_calcB);
}

void Internal::CheckSplinePoints(std::size_t points, std::size_t tangents) {
    if (points < 2) throw std::invalid_argument("There must be at least 2 points to create a CubicSpline.");
    if (points != tangents) throw std::invalid_argument("Points and Tangents must be of same size");
}

}  // namespace Kvo
