/*
 * Draws many numbers from small ranges and compares the set of values that turned up.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "Engine/Core/Random.h"

namespace Engine {
namespace {

TEST(RandomRange, LeavesOutItsEndInEitherDirection) {
    // The generator lives in the lambda, hence mutable, and carries on between calls.
    auto draw = [random = RandomGenerator(7)](int from, int to) mutable {
        std::set<int> values;
        for (int i = 0; i < 200; ++i) values.insert(random.Range(from, to));
        return values;
    };
    EXPECT_EQ(draw(2, 5), std::set({2, 3, 4}));
    EXPECT_EQ(draw(5, 2), std::set({3, 4, 5}));
    EXPECT_EQ(draw(3, 3), std::set({3}));
    // This range is wider than an int can hold.
    EXPECT_EQ(draw(INT_MIN, INT_MAX).size(), 200);
}

}  // namespace
}  // namespace Engine
