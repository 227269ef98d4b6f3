/*
 * Runs one piece of work on a button as a coroutine. If the button can be worked on, the routine
 * announces the work, waits for its animation and announces the end; otherwise she waits for a
 * passenger, gives up or makes a mistake. While she waits, update tries again once the station is
 * occupied. Listeners can change her action during either event, so the routine checks after both
 * that this run is still going.
 */
#include "Scripts/Characters/Hero/WorkState.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Products/CookerButton.h"
#include "Scripts/Products/RestockButton.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Stations/CheckoutStation.h"

using Kvo::GameEventSystem;

namespace {

bool ExpectsCustomer(Ref<GameButton> button) {
    if (const auto checkout = button.As<CheckoutStation>()) return checkout->ACustomerIsWaitingToCheckout();
    const Ref<Station> station = button.As<Station>();
    return station && station->IsReserved();
}

/// With these, finding nothing to do is no fault of the player's.
bool ForgivesRefusal(const GameButton& button) {
    return IsA<CheckoutStation>(button) || IsA<RestockButton>(button) || IsA<CookerButton>(button) ||
           IsA<SelfCookingItemButton>(button);
}

}  // namespace

void WorkState::begin() {
    CharacterState::begin();
    myParam = ParamAs<WorkStateParam>();
    if (!myParam) throw EmptyRefError();
    // The same state object serves every run, so a wait left over from an earlier one is dropped
    // here.
    waitForCustomer = false;
    if (IsAbleToWorkOnButton(*myParam->button)) StartRoutine(DoTheWork());
}

void WorkState::update(float /*deltaTime*/) {
    if (!waitForCustomer || !myParam->button.As<Station>()->IsOccupied()) return;
    // Cleared before the check, which may set it again for a further wait.
    waitForCustomer = false;
    if (IsAbleToWorkOnButton(*myParam->button)) StartRoutine(DoTheWork());
}

Routine WorkState::WaitForEndOfWork() {
    return myParam->timedAnimation.PlayOn(Rig());
}

bool WorkState::IsAbleToWorkOnButton(GameButton& button) {
    Hero& hero = *_context.As<Hero>();
    if (button.CanHeroWorkOnButton(hero)) return true;
    if (ExpectsCustomer(button)) {
        waitForCustomer = true;
    } else if (ForgivesRefusal(button)) {
        hero.StopCurrentState();
    } else {
        GameEventSystem::Events().heroMistake.Invoke(button);
    }
    return false;
}

Routine WorkState::DoTheWork() {
    // A listener of either event may declare a mistake, which takes the action away from her.
    const std::shared_ptr<const WorkStateParam> work = myParam;
    GameEventSystem::Events().workStarting.Invoke(work->button);
    if (!IsRunning(work)) {
        Rig().work = false;
        co_return;
    }
    co_await WaitForEndOfWork();
    GameEventSystem::Events().workFinished.Invoke(work->button);
    if (IsRunning(work)) _context->OnActionFinished();
}

// Being the current state is not enough, since this object may already be on her next work: the
// parameter must be the very same object too.
bool WorkState::IsRunning(const StateParam& action) const {
    return _context->CurrentState().get() == this && baseParam == action;
}

// A null or another kind of parameter fails the cast and so is unequal. The animation is not
// compared.
bool StationWorkStateParam::Equals(const StateParam& other) const {
    const auto* work = dynamic_cast<const StationWorkStateParam*>(other.get());
    return work && work->customer == customer && work->button == button;
}
