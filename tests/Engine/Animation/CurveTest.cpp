/*
 * Checks curves, gradients and eases by the values they give at chosen times, with most of the
 * curves read from text through Parse, so that reading and evaluating are tested together.
 */
#include <gtest/gtest.h>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Gradient.h"
#include "Engine/Assets/Codec.h"

namespace Engine {
namespace {

template <class T>
T Parse(const std::string& yaml) {
    return ReadAs<T>(DataNode::Parse(yaml, "Test"));
}

TEST(Curve, IsWrittenInSeveralWays) {
    // Keys may be written out of order: in "{ 4 OutQuad: 8, 2: 0 }" time 3 lies halfway from key 2
    // to key 4, where OutQuad gives 0.75, and 0.75 of 8 is 6.
    const struct {
        const char* yaml;
        float time;
        float value;
    } cases[] = {
        {"3", 0.5f, 3},
        {"[2, 4]", 0.25f, 2.5f},
        {"[0, 1, 0]", 0.5f, 1},
        {"[2, 4]", 9, 4},
        {"InQuad", 0.5f, 0.25f},
        {"{ 4 OutQuad: 8, 2: 0 }", 3, 6},
        {"{ 0: 1, 50% Step: 2 }", 0.49f, 1},
        {"~", 1, 0},
    };
    for (const auto& [yaml, time, value] : cases)
        EXPECT_FLOAT_EQ(Parse<AnimationCurve>(yaml).Evaluate(time), value) << yaml;
    EXPECT_THROW(Parse<AnimationCurve>("{ 1 OutBak: 1 }"), ContentError);
    EXPECT_EQ(Parse<Gradient>("[black, red, clear]").Evaluate(0.75f), (Color{0.5f, 0, 0, 0.5f}));
}

TEST(Curve, RisesAllTheWayThroughRisingKeysAndFollowsGivenTangents) {
    const auto curve = AnimationCurve::Smooth({{0, 0}, {10, 0.8f}, {90, 0.81f}, {90, 0.9f}, {100, 1}});
    for (float x = 0; x < 100; ++x) EXPECT_LE(curve.Evaluate(x), curve.Evaluate(x + 1)) << x;
    // With slope 0 at the start and 4 at the end the cubic is x squared, so 0.5 gives 0.25.
    EXPECT_FLOAT_EQ(AnimationCurve({{0, 0, 0, 0}, {2, 4, 4, 4}}).Evaluate(0.5f), 0.25f);
}

TEST(Curve, NoEaseJumps) {
    for (int index = static_cast<int>(Ease::InSine); index <= static_cast<int>(Ease::InOutBounce); ++index) {
        const auto ease = static_cast<Ease>(index);
        // A rise of 0.04 in a step of 0.002 allows a slope of 20, steep but no jump.
        for (float t = 0; t < 1; t += 0.002f)
            ASSERT_NEAR(Eased(ease, t), Eased(ease, t + 0.002f), 0.04f) << EnumName(ease);
    }
}

}  // namespace
}  // namespace Engine
