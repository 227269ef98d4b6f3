/*
 * Covers the stretches of a visit between stations: the walk itself, the wait beside a full
 * waiting room, and the exit. The walk and the wait finish through OnActionFinished, which hands
 * the customer on to what comes next, while ExitState destroys it.
 */
#include "Scripts/Characters/Customer/States/ComingAndGoingStates.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Shift/WaitForLevelTime.h"
#include "Scripts/Stations/WaitingRoom.h"

using Kvo::GameEventSystem;

void CustomerMoveToState::begin() {
    // MoveToState knows nothing of customers, so this is set here, before the base class can call
    // OnStartMoving or Arrived.
    _customer = _context.As<Customer>();
    delayedArrived = false;
    _customer->SetCurrentWaitingAnimation({}, false);
    MoveToState::begin();
}

void CustomerMoveToState::update(float deltaTime) {
    if (!delayedArrived) return MoveToState::update(deltaTime);
    // Goes through the whole of Arrived again, this time past the delay.
    if (!Character::IsCinePlaying()) Arrived();
}

void CustomerMoveToState::OnStartMoving() {
    MoveToState::OnStartMoving();
    GameEventSystem::Events().customerStartedMoving.Invoke(_customer);
    _customer->ChangeLuggageParent(Rig().rightHand, 1);
}

void CustomerMoveToState::Arrived() {
    MoveToState::Arrived();
    const Ref<Station> station = Destination().As<Station>();
    // A walk may also end at something that is not a station. Then only the station's part is
    // skipped, and the action still finishes.
    if (station) {
        _customer->SetCurrentWaitingAnimation(station->customerWaitingAnimation, true);
        _customer->ChangeLuggageParent(station->luggagePoint, 0);
    }
    delayedArrived = Character::IsCinePlaying();
    if (delayedArrived) return;
    if (station) station->CustomerHasArrived(_customer);
    // Comes last, since it may put the customer in another state.
    _customer->OnActionFinished();
}

void WaitForWaitingRoom::begin() {
    CustomerState::begin();
    const WaitingRoom& room = *WaitingRoom::Instance();
    if (room.extraCustomerLuggagePoint) {
        _customer->SetCurrentWaitingAnimation(room.extraCustomerWaitingAnimation, true);
        _customer->ChangeLuggageParent(room.extraCustomerLuggagePoint, 0);
    }
    GameEventSystem::Events().customerSpawned.AddListener(this, &WaitForWaitingRoom::Leave, this);
    // Started after the listener is in place, because the routine raises waitingRoomFull before
    // its first wait.
    StartRoutine(WaitABit(ParamAs<WaitForWaitingRoomParams>()->waitTime));
}

void WaitForWaitingRoom::end() {
    CustomerState::end();
    // The luggage goes back in hand for the walk that follows, unless the customer has been
    // switched off.
    if (_customer->GetGameObject().IsActiveInHierarchy()) _customer->ChangeLuggageParent(Rig().rightHand, 1);
}

Routine WaitForWaitingRoom::WaitABit(int waitTime) {
    GameEventSystem::Events().waitingRoomFull.Invoke(_customer);
    co_await WaitForDurationInLevel(waitTime);
    Leave();
}

void ExitState::update(float /*deltaTime*/) {
    GameObject& object = _customer->GetGameObject();
    // Sent first, while listeners can still be given an active customer.
    GameEventSystem::Events().customerExit.Invoke(_customer);
    object.SetActive(false);
    Destroy(object);
}
