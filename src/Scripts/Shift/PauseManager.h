#pragma once

/// The player's pause. It counts as one of the pauses of Kvo::TimeScale, however often it is set.
namespace PauseManager {

bool IsPaused();

/// Raises pauseChanged if that is a change.
void SetIsPaused(bool paused);

}  // namespace PauseManager
