/*
 * Takes the size gauge through three animator states: wait for the tidying, turn the bag upright,
 * report the win. The bag's angle and outline belong to the window, reached through _context.
 * While turning, each update runs Touch, Turn and Check in that order, so a press is measured
 * before it turns anything.
 */
#include "Scripts/MiniGames/LuggageSize/LuggageStates.h"

#include <cmath>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Framework/Maths/AngleExtensions.h"
#include "Scripts/MiniGames/LuggageSize/LuggageSizeMiniGameWindow.h"

namespace LuggageSizeMiniGame {

ENGINE_REGISTER(LuggagePutInOrder);
ENGINE_REGISTER(LuggageRotateCorrectly);
ENGINE_REGISTER(LuggageVictory);

namespace {

float AngleOf(Vector2 offset) {
    return std::atan2(offset.y, offset.x);
}

}  // namespace

bool LuggageState::InPlay() const {
    return _context && _context->InPlay();
}

void LuggagePutInOrder::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    // The list is also empty when there is no bag, so InPlay is needed to keep that case from
    // moving on.
    if (InPlay() && !_context->AnyObjectToTap()) animator.SetTrigger("rotate");
}

void LuggageRotateCorrectly::Describe(Schema<LuggageRotateCorrectly>& schema) {
    schema.Field("minTouchDistance", &LuggageRotateCorrectly::minTouchDistance)
        .Field("mustRemainAtCorrectAngleDuration", &LuggageRotateCorrectly::mustRemainAtCorrectAngleDuration)
        .Field("rotationTolerance", &LuggageRotateCorrectly::rotationTolerance)
        .Field("rotationCatchup", &LuggageRotateCorrectly::rotationCatchup);
}

void LuggageRotateCorrectly::OnStateEnter(Animator&, const AnimatorStateInfo&) {
    correctAngleTimeOut = static_cast<float>(mustRemainAtCorrectAngleDuration) / 1000;
    touchOffset.reset();
    passed = false;
    if (_context) centerOfRotation = _context->GetScreenCenterOfRotation();
}

void LuggageRotateCorrectly::OnStateUpdate(Animator& animator, const AnimatorStateInfo&) {
    // Once passed, updates that still come before the state is left must not set the trigger
    // again.
    if (!InPlay() || passed) return;
    Touch();
    Turn();
    Check();
    if (passed) {
        animator.SetTrigger("correct");
        _context->StopUpdate();
    }
}

void LuggageRotateCorrectly::Touch() {
    const Vector2 offset = Input::PointerPosition() - centerOfRotation;
    // The bag's angle and the finger's are both noted at the press, so the turn is relative and
    // the bag does not jump to the finger.
    if (Input::PointerDown() && glm::length(offset) >= minTouchDistance) {
        touchOffset = offset;
        angleBeforeTouch = _context->GetRotationAngle();
        touchFingerAngle = AngleOf(offset);
    }
    if (Input::PointerUp()) touchOffset.reset();
}

void LuggageRotateCorrectly::Turn() {
    if (!touchOffset) return;
    const Vector2 offset = Input::PointerPosition() - centerOfRotation;
    if (glm::length(offset) < minTouchDistance) return;
    // With the bag at 20 degrees and the finger moved from 10 to 40, the target is 50. Where atan2
    // wraps, the sum shifts by a full turn, which is the same orientation.
    _context->SetRotationAngle(angleBeforeTouch + glm::degrees(AngleOf(offset) - touchFingerAngle),
                               rotationCatchup);
}

void LuggageRotateCorrectly::Check() {
    const float full = static_cast<float>(mustRemainAtCorrectAngleDuration) / 1000;
    // The angle comes in [0, 360), so it is shifted to start at -180: 357 counts as -3, within a
    // tolerance of 5.
    if (std::abs(AngleExtensions::NormalizeAngleInDegrees(_context->GetRotationAngle(), -180)) >=
        rotationTolerance) {
        _context->UpdateOutline(1);
        // Leaving the tolerance restarts the hold from its full time, so short visits do not add
        // up.
        correctAngleTimeOut = full;
        return;
    }
    // A blink that fades out as the wait runs down.
    _context->UpdateOutline(correctAngleTimeOut / full * std::abs(std::sin(10 * correctAngleTimeOut)));
    correctAngleTimeOut -= Time::Delta();
    if (correctAngleTimeOut <= 0) passed = true;
}

void LuggageRotateCorrectly::OnStateExit(Animator&, const AnimatorStateInfo&) {
    // Removes at once whatever lean the tolerance still allowed.
    if (_context) _context->SetRotationAngle(0, 1);
}

void LuggageVictory::OnStateEnter(Animator&, const AnimatorStateInfo&) {
    if (_context) _context->OnGameCompleted();
}

void LuggageVictory::OnStateExit(Animator&, const AnimatorStateInfo&) {
    if (_context) _context->OnGameFinished();
}

}  // namespace LuggageSizeMiniGame
