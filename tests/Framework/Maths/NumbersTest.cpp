#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "Framework/Maths/AngleExtensions.h"
#include "Framework/Maths/CoreMath.h"
#include "Framework/Maths/KvoMath.h"
#include "Framework/Maths/Rand.h"
#include "Framework/Maths/Rational.h"

namespace Kvo::Core {
namespace {

TEST(Numbers, RootsRoundDownAndInterpolationsClamp) {
    for (const auto [number, root] : {std::pair(0, 0), {1, 1}, {2, 1}, {15, 3}, {16, 4}, {INT_MAX, 46340}}) {
        EXPECT_EQ(IntSqrt(number), root);
    }
    EXPECT_EQ(IntLerp(0, 100, 333), 33);
    EXPECT_EQ(IntLerp(0, 100, 1500), 100);
    EXPECT_EQ(Clamp(NAN, 1.f, 2.f), 1);
    EXPECT_EQ(InverseLerp(4.f, 0.f, 1.f), 0.75f);
    EXPECT_EQ(InverseLerp(2.f, 2.f, 2.f), 0);
    EXPECT_EQ(KvoMath::normalized({3, 4, 0}), Vector3Int(600, 800, 0));
}

TEST(Numbers, OverflowWrapsRound) {
    EXPECT_EQ(Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(Squared(65536), 0);
    EXPECT_EQ(IntLerp(0, INT_MAX, 1000), -1);
    EXPECT_EQ(IntsToLong(LongToInts(-5)[0], LongToInts(-5)[1]), -5);
    EXPECT_EQ(KvoMath::IntDistance({INT_MIN, 0, 0}, {INT_MAX, 0, 0}), 1);
    EXPECT_EQ(KvoMath::Vector3IntDot({INT_MAX, 1, 0}, {1, 1, 0}), INT_MIN);
    EXPECT_EQ(Rational(INT_MIN, -1).Floor(), INT_MIN);
    EXPECT_EQ(Rational(INT_MAX) + 1, INT_MIN);
}

TEST(Numbers, FractionsStayInLowestTerms) {
    EXPECT_EQ(Rational(6, -4).ToString(), "-3/2 (-1.5)");
    EXPECT_EQ(Rational(6, -4).Floor(), -1);
    EXPECT_EQ(Rational(1, 2) + Rational(1, 3), Rational(10, 12));
    EXPECT_EQ(1 - Rational(1, 3) / Rational(-2, 3), Rational(3, 2));
    EXPECT_LT(Rational(1, 2), Rational(2, 3));
    EXPECT_THROW(IntInverseLerp(3, 3, 3), std::domain_error);
}

TEST(Numbers, TheSeededGeneratorCoversItsRangeAndNoMore) {
    Rand rand(7, 10, 14);
    std::set<int> drawn;
    for (int i = 0; i < 100; ++i) drawn.insert(rand.Next());
    EXPECT_EQ(drawn, std::set({10, 11, 12, 13}));
    EXPECT_EQ(Rand(0, -3, 3).Next(), -3);
}

TEST(Numbers, AnglesOfAnySizeComeIntoRange) {
    EXPECT_EQ(AngleExtensions::NormalizeEulerAngles({270, -540, 180}), Vector3(-90, -180, 180));
    EXPECT_EQ(AngleExtensions::NormalizeEulerAngles({540, -190, INFINITY}), Vector3(180, 170, INFINITY));
    EXPECT_LE(std::abs(AngleExtensions::NormalizeAngleInDegrees(1e30f, -180)), 180);
}

}  // namespace
}  // namespace Kvo::Core
