/*
 * Checks how the game's speed is set, paused, interpolated and stepped by cheats, always reading
 * the outcome from Time::Scale(). The pause count and a running interpolation carry over from call
 * to call, so the order of calls within a test is what it tests.
 */
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/Core/TimeScale.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/Prelude.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

class TimeScales : public EngineTest {};

TEST_F(TimeScales, PausesAreCountedAndTheLastBringsBackTheSpeed) {
    // A Play without a pause must not count, or the single Play after two pauses would already
    // start the clock.
    TimeScale::Play();
    TimeScale::Force(2);
    TimeScale::Pause();
    TimeScale::Pause();
    TimeScale::Play();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THROW(TimeScale::StartLerp(), std::logic_error);
    // Force changes the speed during a pause but neither the count nor the remembered 2, which the
    // last Play brings back.
    TimeScale::Force(3);
    EXPECT_EQ(Time::Scale(), 3);
    TimeScale::Play();
    EXPECT_EQ(Time::Scale(), 2);
    TimeScale::Play();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(TimeScales, APauseFromAStoppedClockEndsAtNormalSpeed) {
    // A speed of 0 is not worth returning to, so the pause ends at 1 instead.
    TimeScale::Set(0);
    TimeScale::Pause();
    TimeScale::Play();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeScales, AnInterpolationScalesTheSpeedItBeganWith) {
    TimeScale::Force(2);
    TimeScale::StartLerp();
    EXPECT_THROW(TimeScale::StartLerp(), std::logic_error);
    TimeScale::Lerp(0.25f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    // The factor stops at 1: 0.25 of 2 is 0.5, but 1.5 still gives 2.
    TimeScale::Lerp(1.5f);
    EXPECT_EQ(Time::Scale(), 2);
    TimeScale::EndLerp();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THROW(TimeScale::Lerp(1), std::logic_error);
    EXPECT_THROW(TimeScale::EndLerp(), std::logic_error);
}

TEST_F(TimeScales, TheCheatsStepTheSpeedAndShowIt) {
    // A step is 1 from normal speed upwards and 0.1 below it: 0.9 goes to 1, 1 to 2, 0.15 to 0.05.
    // From 0.1 down, slowing changes nothing. One decimal is shown, so 0.05 reads as 0.1.
    const std::tuple<float, void (*)(), float, const char*> cases[] = {
        {0.9f, TimeScale::SpeedUpTime, 1, "1.0"},     {1, TimeScale::SpeedUpTime, 2, "2.0"},
        {2, TimeScale::SlowDownTime, 1, "1.0"},       {0.15f, TimeScale::SlowDownTime, 0.05f, "0.1"},
        {0.1f, TimeScale::SlowDownTime, 0.1f, "0.1"}, {0.05f, TimeScale::SlowDownTime, 0.05f, "0.1"},
    };
    for (const auto& [from, cheat, to, shown] : cases) {
        // The cheat adds its text to the newest message, so each row starts one of its own.
        CheatMessages::Display("speed");
        TimeScale::Set(from);
        cheat();
        EXPECT_FLOAT_EQ(Time::Scale(), to) << from;
        EXPECT_EQ(CheatMessages::Messages().back().text,
                  fmt::format("speed {}", InRed(fmt::format("SetTimeScale(x{})", shown))));
    }
    TimeScale::SetTimeScale(0);
    EXPECT_FLOAT_EQ(Time::Scale(), 0.1f);
}

}  // namespace
}  // namespace Kvo
