/*
 * Gives the customer states their typed actor, the removal of their listeners and a shared way to
 * pay.
 */
#include "Scripts/Characters/Customer/States/CustomerState.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Shift/WaitForLevelTime.h"

using Kvo::GameEventSystem;

void CustomerState::begin() {
    CharacterState::begin();
    _customer = _context.As<Customer>();
}

void CustomerState::end() {
    CharacterState::end();
    GameEventSystem::UnregisterFromAllEvents(this);
}

Routine CustomerState::PayHearts() {
    // Three hearts make three events, each followed by a wait, and then OnHeartsPaid. With none,
    // OnHeartsPaid follows at once.
    for (int hearts = _customer->mood->GetTotalHearts(); hearts > 0; --hearts) {
        GameEventSystem::Events().customerHeartCheckedout.Invoke(_customer);
        co_await WaitForDurationInLevel(GameParameters::Get().oneHeartCheckoutDuration);
    }
    OnHeartsPaid();
}
