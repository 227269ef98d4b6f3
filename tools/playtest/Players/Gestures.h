#pragma once

#include "Hand.h"

namespace Playtest {

/// Draws the gesture that is open, as a player who has seen each kind once: along the arrow, round the
/// ring, back and forth to rub, or a few taps. True while a gesture is open, which then has the player's
/// whole attention. This is where a new kind of gesture is taught.
bool DrawGesture(Hand& hand);

}  // namespace Playtest
