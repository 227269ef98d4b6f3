/*
 * Spaces frames evenly by adding one frame's length to the last due time, never earlier than now.
 */
#include "Engine/Platform/FramePacer.h"

#include <algorithm>

namespace Engine {

FramePacer::Clock::time_point FramePacer::NextFrame(Clock::time_point now, int rate) {
    if (rate < 1 || rate > highestRate) rate = usualRate;
    due = std::max(due + Clock::duration(std::chrono::seconds(1)) / rate, now);
    return due;
}

}  // namespace Engine
