/*
 * Pins down how the number helpers behave at their edges: rounding, clamping, empty ranges, random
 * draws and angles of any size. Several integer helpers work in thousandths, so 1000 stands for 1.
 * Integer overflow is expected to wrap round in two's complement rather than fail. The tests share
 * no state.
 */
#include <climits>
#include <set>

#include <gtest/gtest.h>

#include "Framework/Maths/AngleExtensions.h"
#include "Framework/Maths/CoreMath.h"
#include "Framework/Maths/KvoMath.h"
#include "Framework/Maths/MinMaxRange.h"
#include "Framework/Maths/Rand.h"
#include "Framework/Maths/Rational.h"

namespace Kvo::Core {
namespace {

TEST(Numbers, RootsRoundDownAndInterpolationsClamp) {
    // 46340 is the last whole number whose square, 2147395600, fits an int, so a search that
    // squares the next one would overflow.
    for (const auto [number, root] : {std::pair(0, 0), {1, 1}, {2, 1}, {15, 3}, {16, 4}, {INT_MAX, 46340}}) {
        EXPECT_EQ(IntSqrt(number), root);
    }
    EXPECT_EQ(IntLerp(0, 100, 333), 33);
    EXPECT_EQ(IntLerp(0, 100, 1500), 100);
    // NaN gives the lower limit, and limits that cross give the upper one.
    EXPECT_EQ(Clamp(NAN, 1.f, 2.f), 1);
    EXPECT_EQ(Clamp(5, 4, 3), 3);
    EXPECT_EQ(KvoMath::normalized({3, 4, 0}), Vector3Int(600, 800, 0));
}

TEST(Numbers, InverseInterpolationRunsEitherWayAndAnEmptyRangeGivesNoNumberOfNaN) {
    // An empty range has no width to divide by: a value below it gives 1, the others 0.
    const struct {
        float from, to, value, expected;
    } cases[] = {{0, 10, 5, 0.5f}, {0, 10, -1, 0}, {0, 10, 11, 1}, {4, 0, 1, 0.75f}, {4, 0, -1, 1},
                 {4, 0, 5, 0},     {2, 2, 2, 0},   {2, 2, 1, 1},   {2, 2, 3, 0}};
    for (const auto& [from, to, value, expected] : cases) {
        EXPECT_EQ(InverseLerp(from, to, value), expected) << from << " " << to << " " << value;
        EXPECT_EQ(InverseLerp<double>(from, to, value), expected);
    }
}

TEST(Numbers, RangesDrawFromTheStartUpToTheEnd) {
    const MinMaxRangeInt range{3, 5};
    std::set<int> drawn;
    // Fifty draws make it all but certain that both values turn up. The end, 5, counts as in range
    // but is not drawn.
    for (int i = 0; i < 50; ++i) drawn.insert(range.Value());
    EXPECT_EQ(drawn, std::set({3, 4}));
    EXPECT_TRUE(range.IsInRange(5));
    EXPECT_EQ(MinMaxRangeInt(3, 3).Value(), 3);
    EXPECT_THROW(MinMaxRangeInt(5, 3).Value(), std::invalid_argument);
    EXPECT_EQ(MinMaxRangeInt(3, 0).rangeMiddle(), 2);
    EXPECT_EQ(MinMaxRangeInt(-3, 0).rangeMiddle(), -2);
    // The middles fit start + (end - start) / 2 cut toward zero, such as 3 - 1 = 2. Here the width
    // wraps to -1, its half is 0 and the start remains.
    EXPECT_EQ(MinMaxRangeInt(INT_MIN, INT_MAX).rangeMiddle(), INT_MIN);
    EXPECT_EQ(MinMaxRange(1, 2).rangeMiddle(), 1.5f);
}

TEST(Numbers, OverflowWrapsRound) {
    EXPECT_EQ(Abs(INT_MIN), INT_MIN);
    EXPECT_EQ(Squared(65536), 0);
    // INT_MAX * 1000 wraps to -1000, and dividing by 1000 leaves -1.
    EXPECT_EQ(IntLerp(0, INT_MAX, 1000), -1);
    EXPECT_EQ(IntsToLong(LongToInts(-5)[0], LongToInts(-5)[1]), -5);
    // The difference wraps to -1, whose square and root are 1.
    EXPECT_EQ(KvoMath::IntDistance({INT_MIN, 0, 0}, {INT_MAX, 0, 0}), 1);
    EXPECT_EQ(KvoMath::Vector3IntDot({INT_MAX, 1, 0}, {1, 1, 0}), INT_MIN);
    EXPECT_EQ(Rational(INT_MIN, -1).Floor(), INT_MIN);
    EXPECT_EQ(Rational(INT_MAX) + 1, INT_MIN);
}

TEST(Numbers, FractionsStayInLowestTerms) {
    EXPECT_EQ(Rational(6, -4).ToString(), "-3/2 (-1.5)");
    // The fraction is dropped, so -1.5 becomes -1 and not -2.
    EXPECT_EQ(Rational::Floor(Rational(6, -4)), -1);
    EXPECT_EQ(Rational(6, -4).ToCenti(), -150);
    EXPECT_EQ(-Rational(6, -4) - Rational(1, 2), 1);
    EXPECT_FALSE(Rational(2, 4) != Rational(1, 2));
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

TEST(Numbers, AnglesOfAnySizeComeIntoRangeAndWholeTurnsToTheNearerEnd) {
    using AngleExtensions::_2PI;
    // The range is one turn from min, with both ends allowed. Whole turns above it come down to
    // the upper end and those below come up to the lower one, so 720 gives 360 and -720 gives 0.
    const struct {
        float angle, min, expected;
    } degrees[] = {{-190, -180, 170},
                   {180, -180, 180},
                   {540, -180, 180},
                   {-540, -180, -180},
                   {720, 0, 360},
                   {-720, 0, 0},
                   {370, 0, 10},
                   {-10, 0, 350},
                   {5, 10, 365},
                   {INFINITY, 0, INFINITY},
                   {1e30f, -INFINITY, 1e30f}};
    for (const auto& [angle, min, expected] : degrees) {
        EXPECT_EQ(AngleExtensions::NormalizeAngleInDegrees(angle, min), expected) << angle << " from " << min;
    }
    EXPECT_EQ(AngleExtensions::NormalizeAngleInRadians(2 * _2PI, 0), _2PI);
    EXPECT_EQ(AngleExtensions::NormalizeAngleInRadians(-_2PI, 0), 0);
    EXPECT_TRUE(std::isnan(AngleExtensions::NormalizeAngleInRadians(NAN, 0)));
    EXPECT_EQ(AngleExtensions::NormalizeEulerAngles({270, -540, 180}), Vector3(-90, -180, 180));
    // Floats this large lie far more than a turn apart, so taking off 360 at a time would change
    // nothing. Only the range is checked.
    for (const float huge : {1e30f, -1e30f, 3e38f}) {
        const float normal = AngleExtensions::NormalizeAngleInDegrees(huge, -180);
        EXPECT_TRUE(normal >= -180 && normal <= 180) << huge;
    }
}

}  // namespace
}  // namespace Kvo::Core
