#pragma once

#include <functional>

#include "Engine/Input/InputQueue.h"

union SDL_Event;

namespace Engine {

/// Queues what a window's event says of the pointer, the keys or typed text; others are ignored. Losing
/// the focus, being minimised, hidden or resized, or the app going to the background, lets go of
/// everything: a press or a drag then ends as the player might have ended it, but clicks nothing.
/// `toScreen` turns the window's points, counted from its top, into screen pixels. Says whether it let go.
bool QueueWindowInput(const SDL_Event& event, const std::function<Vector2(Vector2)>& toScreen,
                      InputQueue& queue);

}  // namespace Engine
