#pragma once

#include <optional>

#include "Scripts/Characters/Hero/WorkState.h"

/// Work at a station, which lasts as long as the gesture game that it starts, whose gestures move the
/// heroine. The game, and what she hands over, are those of whatever the passenger asks for when she
/// begins, not when she was sent: if it starts no game, it is plain timed work.
class HeroSimpleGameState : public WorkState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

    /// The first animation with a clip is kept for the whole game, and held at the progress, from 0 to 1.
    void OnGestureProgress(const TimedAnimation& animation, float progress);

private:
    Routine WaitForEndOfWork() override;
    Routine FollowGame();
    void OnSimpleGameStarted() { gameIsRunning = true; }
    void OnSimpleGameFinished() { gameIsRunning = false; }

    bool gameIsRunning = false;  // a game started by her own workStarting, and not yet over
    TimedAnimation serving;      // the service's, with what she hands over in her hands
    std::optional<TimedAnimation> gestureAnimation;
};

struct HeroSimpleGameStateParam : StationWorkStateParam {
    HeroSimpleGameStateParam(Ref<Station> station, Ref<Customer> customer)
        : StationWorkStateParam(station, customer) {
        stateType = typeid(HeroSimpleGameState);
    }
};
