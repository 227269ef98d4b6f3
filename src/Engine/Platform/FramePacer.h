#pragma once

#include <chrono>

namespace Engine {

/// Says when each frame may begin. Frames keep to a steady beat, and those lost in a stall stay lost.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    static constexpr int usualRate = 60;
    static constexpr int highestRate = 120;

    /// A rate out of range, which is how the game asks for no limit, counts as the usual one: the level
    /// clock drops a fraction of a millisecond in each frame, so faster frames would slow it down.
    Clock::time_point NextFrame(Clock::time_point now, int rate);

private:
    Clock::time_point due;
};

}  // namespace Engine
