#pragma once

#include <array>

namespace Engine {

/// What can change in a face. The morph targets come first, in the order of their indices; the last
/// three are floats of the head's material.
enum class FaceMorph {
    EyebrowRightAngry,
    EyebrowLeftAngry,
    EyebrowRightSad,
    EyebrowLeftSad,
    EyebrowRightSurprised,
    EyebrowLeftSurprised,
    BlinkRight,
    BlinkLeft,
    MouthSmirkRight,
    MouthSmirkLeft,
    MouthSulk,
    MouthSmileOpen,
    MouthSmile,
    MouthKiss,
    MouthOpen,
    Angriness,
    Tears,
    Smirk,
};

/// How far each morph is applied, from 0 to 1.
struct Face {
    static constexpr int morphTargets = static_cast<int>(FaceMorph::Angriness);

    float& operator[](FaceMorph morph) { return shares[static_cast<int>(morph)]; }
    float operator[](FaceMorph morph) const { return shares[static_cast<int>(morph)]; }
    bool operator==(const Face&) const = default;

    std::array<float, static_cast<int>(FaceMorph::Smirk) + 1> shares{};
};

}  // namespace Engine
