#pragma once

#include <cstdint>

#include "Hand.h"

namespace Playtest {

/// Keeps an eye out for Pobble, the hidden mouse, and taps it once it has been out for a moment. This is
/// where the players learn the mouse.
class MouseWatch {
public:
    /// Called whenever the hand is free for it. True if it tapped.
    bool Tap(Hand& hand, int reactionFrames);

private:
    std::int64_t seenAt = -1;  // the frame in which the mouse was first seen out, while it stays out
};

}  // namespace Playtest
