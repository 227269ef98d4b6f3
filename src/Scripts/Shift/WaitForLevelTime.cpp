/*
 * Expresses waits as one absolute time on the level clock: a duration is added to the current
 * level time once, and KeepWaiting just compares.
 */
#include "Scripts/Shift/WaitForLevelTime.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Scripts/Shift/LevelScheduler.h"

namespace {

/// The longest duration stands for "never", so the sum must not wrap round.
int LevelTimeIn(int duration) {
    // Adds in 64 bits: 5000 + 2147483647 would overflow an int, and is cut to 2147483647 instead.
    const std::int64_t sum = std::int64_t{LevelScheduler::levelTime()} + duration;
    return static_cast<int>(std::min<std::int64_t>(sum, std::numeric_limits<int>::max()));
}

}  // namespace

bool WaitForLevelTime::KeepWaiting() {
    return LevelScheduler::levelTime() < waitForTime;
}

WaitForLevelTime& WaitForLevelTime::Set(int time) {
    waitForTime = time;
    return *this;
}

// A negative duration becomes time 0, the same value that CancelWait sets.
WaitForDurationInLevel::WaitForDurationInLevel(int duration)
    : WaitForLevelTime(duration < 0 ? 0 : LevelTimeIn(duration)) {}

WaitForLevelTime& WaitForDurationInLevel::Set(int duration) {
    return WaitForLevelTime::Set(LevelTimeIn(duration));
}
