/*
 * Checks that rotations survive conversion to Euler angles and back, and that looking along a
 * direction works straight up and down too.
 */
#include <gtest/gtest.h>

#include "Engine/Maths/Vector.h"

namespace Engine {
namespace {

TEST(Rotation, SurvivesTheTripThroughEulerAngles) {
    for (const Vector3& angles :
         {Vector3(10, 20, 30), {-80, 170, -120}, {90, 40, 25}, {-90, 40, 25}, {0, 180, 0}}) {
        const Quaternion rotation = FromEuler(angles);
        // A quaternion and its negative are the same rotation, so either sign passes.
        EXPECT_NEAR(std::abs(glm::dot(rotation, FromEuler(ToEuler(rotation)))), 1, 1e-5);
    }
}

TEST(Rotation, LooksAlongAnyDirectionEvenStraightUp) {
    for (const Vector3& direction : {Vector3(1, 0, 0), {0, 0, -2}, {1, 2, 3}, {0, 1, 0}, {0, -1, 0}}) {
        EXPECT_LT(glm::distance(LookRotation(direction) * Axis::forward, Normalized(direction)), 1e-5);
    }
}

}  // namespace
}  // namespace Engine
