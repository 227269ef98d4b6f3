#include "Framework/Core/WaitForMilliseconds.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

class WaitForMillisecondsTest : public EngineTest {};

/// As if `seconds` of scaled time had gone by since launch.
void SetClock(double seconds) {
    Global<Clock>().scaled = seconds;
}

TEST_F(WaitForMillisecondsTest, AWaitInMillisecondsEndsOnTheScaledClockEvenAcrossItsWrap) {
    constexpr int longest = std::numeric_limits<int>::max();
    const double nearWrap = longest / 1000.0 - 0.1005;  // 100 ms before the clock wraps round
    // Built at a time, for so long; is it over after so many seconds more?
    const std::tuple<double, int, double, bool> cases[] = {
        {0, 500, 0.499, false},
        {0, 500, 0.5, true},
        {0, 0, 0, true},
        {0, -5, 0, true},
        {0, std::numeric_limits<int>::min(), 0, true},
        {0, longest, 2e6, false},
        {nearWrap, 300, 0.299, false},
        {nearWrap, 300, 0.301, true},
        {nearWrap + 0.2, 300, 0.299, false},
        {nearWrap + 0.2, 300, 0.301, true},
    };
    for (const auto& [start, milliseconds, later, over] : cases) {
        SetClock(start);
        WaitForMilliseconds wait(milliseconds);
        SetClock(start + later);
        EXPECT_EQ(!wait.KeepWaiting(), over) << start << " + " << milliseconds << " ms, after " << later;
    }
}

TEST_F(WaitForMillisecondsTest, AWaitInMillisecondsStandsStillWhileTheClockIsStopped) {
    Time::SetScale(0);
    Step();
    WaitForMilliseconds wait(500);
    StepSeconds(1);
    EXPECT_TRUE(wait.KeepWaiting());
    Time::SetScale(2);
    StepSeconds(0.2f);
    EXPECT_TRUE(wait.KeepWaiting());
    StepSeconds(0.1f);
    EXPECT_FALSE(wait.KeepWaiting());
}

}  // namespace
}  // namespace Kvo
