/*
 * Adds to the shared walk what each kind of actor does around it, such as the heroine's events.
 * Arriving reports the action finished as its last step, because that may start another run.
 */
#include "Scripts/Characters/StateMachine/WalkingStates.h"

#include "Framework/EventSystem/GameEventSystem.h"

using Kvo::GameEventSystem;

void HeroMoveToState::begin() {
    GameEventSystem::Events().heroStartsMoving.Invoke(Destination().Get());
    MoveToState::begin();
}

void HeroMoveToState::end() {
    MoveToState::end();
    // The machine ends a state before it stores the next parameter, so this is still the
    // destination of the walk being ended.
    GameEventSystem::Events().heroStoppedMoving.Invoke(Destination().Get());
}

void HeroMoveToState::Arrived() {
    MoveToState::Arrived();
    GameEventSystem::Events().heroArrivedAtDestination.Invoke(Destination().Get());
    _context->OnActionFinished();
}

void HeroMoveToState::OnMistake() {
    Rig().run = false;
    // Unlike the base version, this neither moves her to the end nor has her arrive.
    GameEventSystem::Events().heroMistake.Invoke(nullptr);
}

void DeliveryManMoveToState::Arrived() {
    MoveToState::Arrived();
    _context->OnActionFinished();
}

void CineMoveToState::update(float deltaTime) {
    if (Character::IsCinePlaying()) {
        MoveToState::update(deltaTime);
    } else {
        Arrived();
    }
}

void CineMoveToState::Arrived() {
    MoveToState::Arrived();
    _context->OnActionFinished();
}
