/*
 * Handles the end of an ordinary visit, from waiting for room in the checkout line to walking out.
 * A customer in line holds one spot at a time and moves up by freeing it, reserving a better one
 * and walking there, which enters CustomerCheckoutState again with the new spot. Only the customer
 * at the front listens for the heroine's work, and that starts PayHearts. Leave is the common exit
 * for those who have paid and those who have lost patience.
 */
#include "Scripts/Characters/Customer/States/CheckoutStates.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/StateMachine/MoveToState.h"

using Kvo::GameEventSystem;

void AskForCheckoutState::begin() {
    CustomerState::begin();
    _customer->CreateStationBalloon(CheckoutStation::Instance()->parameters);
    _customer->StartWaitingAt(CheckoutStation::Instance());
    _customer->SetLookAtCamera();
    if (const Ref<Station> station = _customer->currentStation())
        _customer->ChangeLuggageParent(station->luggagePoint, 0);
    GameEventSystem::Events().customerAskCheckout.Invoke(_customer);
}

void AskForCheckoutState::update(float /*deltaTime*/) {
    if (!_customer->mood->IsDead()) return;
    // It still holds the station where it had its last order.
    CheckoutStation::Instance()->RemoveCustomerFromQueue(_customer);
    _customer->LeaveStation();
    _customer->WalkOut(true);
}

void CustomerCheckoutState::begin() {
    CustomerState::begin();
    if (!_customer) {
        Log::Error("Entering the Customer State 'CustomerCheckoutState' not as a Customer.");
        return _context->OnActionFinished();
    }
    paying = false;
    spot = ParamAs<CustomerCheckoutParam>()->spot;
    // Moves on at once if the line has opened up during the walk.
    if (const SpotPtr better = GetBetterSpot(spot); better != spot) return MoveToNextSpot(better);

    _customer->StartWaitingAt(CheckoutStation::Instance());
    // A spot with another ahead of it is not the front, so this customer has nothing to listen for
    // yet.
    if (spot->nextSpot) return;
    auto events = GameEventSystem::Context(this);
    events->workFinished.AddListener(this, &CustomerCheckoutState::OnHeroFinishedWorking);
}

void CustomerCheckoutState::update(float /*deltaTime*/) {
    if (_customer->mood->IsDead()) Leave(true);
}

CustomerCheckoutState::SpotPtr CustomerCheckoutState::GetBetterSpot(SpotPtr from) {
    while (from->nextSpot && from->nextSpot->IsFree()) from = from->nextSpot;
    return from;
}

void CustomerCheckoutState::MoveToNextSpot(SpotPtr next) {
    spot->FreeSpot();
    next->ReserveSpot(_customer);
    // This gives next away, so the spot must be reserved before it.
    _customer->EnqueueStateParam(std::make_shared<CustomerCheckoutParam>(std::move(next)));
    Machine().changeState(std::make_shared<MoveToParam>(CheckoutStation::Instance()));
    GameEventSystem::Events().customerMovesToNextCheckoutPoint.Invoke(_customer);
}

void CustomerCheckoutState::OnHeroFinishedWorking(Ref<GameButton> button) {
    // The button is tested first, so work finished at another station does not set paying. Once it
    // is set, further work at the checkout cannot start a second payment.
    if (!button.As<CheckoutStation>() || std::exchange(paying, true)) return;
    _customer->mood->FreezeMood();
    StartRoutine(PayHearts());
}

void CustomerCheckoutState::Leave(bool isAngry) {
    _customer->ClearStateQueue();
    // The listener goes before the events are sent and the walk out begins.
    GameEventSystem::UnregisterFromAllEvents(this);
    spot->FreeSpot();
    auto& events = GameEventSystem::Events();
    (isAngry ? events.customerLeavesCheckout : events.customerCheckout).Invoke(_customer);
    _customer->WalkOut(isAngry);
}
