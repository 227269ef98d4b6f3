#include "Framework/Core/TimeScale.h"
#include "Framework/Prelude.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

class TimeScales : public EngineTest {};

TEST_F(TimeScales, PausesAreCountedAndTheLastBringsBackTheSpeed) {
    TimeScale::Play();
    TimeScale::Force(2);
    TimeScale::Pause();
    TimeScale::Pause();
    TimeScale::Play();
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_THROW(TimeScale::StartLerp(), std::logic_error);
    TimeScale::Force(3);
    EXPECT_EQ(Time::Scale(), 3);
    TimeScale::Play();
    EXPECT_EQ(Time::Scale(), 2);
}

TEST_F(TimeScales, AnInterpolationScalesTheSpeedItBeganWith) {
    TimeScale::Force(2);
    TimeScale::StartLerp();
    TimeScale::Lerp(0.25f);
    EXPECT_EQ(Time::Scale(), 0.5f);
    TimeScale::EndLerp();
    EXPECT_EQ(Time::Scale(), 2);
    EXPECT_THROW(TimeScale::Lerp(1), std::logic_error);
}

}  // namespace
}  // namespace Kvo
