/*
 * Keeps one paused flag for the player, and passes its changes on to the time scale and then to
 * the listeners of pauseChanged.
 */
#include "Scripts/Shift/PauseManager.h"

#include "Framework/Core/TimeScale.h"
#include "Framework/EventSystem/GameEventSystem.h"

namespace PauseManager {
namespace {

struct State {
    bool paused = false;
};

}  // namespace

bool IsPaused() {
    return Global<State>().paused;
}

void SetIsPaused(bool paused) {
    // A repeat of the current state ends here, so Pause and Play stay paired.
    if (std::exchange(Global<State>().paused, paused) == paused) return;
    if (paused) {
        Kvo::TimeScale::Pause();
    } else {
        Kvo::TimeScale::Play();
    }
    Kvo::GameEventSystem::Events().pauseChanged.Invoke(paused);
}

}  // namespace PauseManager
