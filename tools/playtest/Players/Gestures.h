#pragma once

#include "Hand.h"
#include "Scripts/Gestures/BaseGesture.h"

namespace Playtest {

/// A right stroke draws a gesture as a player who has seen each kind once: along the arrow, round the
/// ring, back and forth to rub, or a tap. A wrong one is a fumble that draws nothing: against the arrow or
/// round the other way, a rub in one direction only, or a single tap that is left to drain.
enum class Stroke { Right, Wrong };

/// The gesture that takes strokes now, or none.
Ref<BaseGesture> OpenGesture();

/// Begins a stroke on the gesture that is open, once it takes input and the hand has been free for so
/// many frames. True while a gesture is open, which then has the player's whole attention. This is where
/// a new kind of gesture is taught.
bool DrawGesture(Hand& hand, Stroke stroke = Stroke::Right, int gapFrames = 12);

}  // namespace Playtest
