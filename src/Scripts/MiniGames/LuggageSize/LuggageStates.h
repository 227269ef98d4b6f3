#pragma once

#include <optional>

#include "Scripts/MiniGames/Framework/BaseMinigameState.h"

namespace LuggageSizeMiniGame {

class LuggageSizeMiniGameWindow;

/// A state of the size gauge's gameplay animator.
class LuggageState : public BaseMinigameState<LuggageSizeMiniGameWindow> {
protected:
    /// The states go on only while there is a bag and the play has not finished.
    bool InPlay() const;
};

/// Waits until everything sticking out has been tucked in, then sets "rotate".
class LuggagePutInOrder : public LuggageState {
public:
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
};

/// The bag turns with a finger dragged round its middle, and passes once it has stayed upright long
/// enough: then it sets "correct" and stops the timer. It leaves the bag upright.
class LuggageRotateCorrectly : public LuggageState {
public:
    static void Describe(Schema<LuggageRotateCorrectly>& schema);

    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;

    float minTouchDistance = 50;  // screen pixels from the middle: nearer, a finger turns nothing
    int mustRemainAtCorrectAngleDuration = 500;  // ms
    float rotationTolerance = 5;                 // degrees either side of upright
    float rotationCatchup = 0.25f;               // of the rest of the turn at each fixed step

private:
    void Touch();
    void Turn();
    void Check();

    std::optional<Vector2> touchOffset;  // of the finger from the middle, since it went down
    float angleBeforeTouch = 0;          // degrees
    float touchFingerAngle = 0;          // radians
    float correctAngleTimeOut = 0;       // seconds still to hold it upright
    Vector2 centerOfRotation{};          // screen pixels
    bool passed = false;
};

/// Completes the game on entry, and finishes it on exit.
class LuggageVictory : public LuggageState {
public:
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

}  // namespace LuggageSizeMiniGame
