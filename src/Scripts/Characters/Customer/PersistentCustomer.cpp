/*
 * Runs a customer that is used again for visit after visit. SetOrderList starts a visit, and
 * ValidateCurrentOrder is the hub that the service states call when their work is over: away from
 * SpawnStation the customer walks home first, at home it takes its next order or goes on to pay.
 * Paying up, or a mood that dies, leads to ResetHeartsAndMakeAvailable. The state queue decides
 * what the end of a walk home means: a queued PersistentBackToStationParam carries the visit on,
 * an empty queue ends it.
 */
#include "Scripts/Characters/Customer/PersistentCustomer.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/CustomerMoodUI.h"
#include "Scripts/Characters/Customer/PersistentCustomerManager.h"
#include "Scripts/Characters/Customer/States/AskForStationState.h"
#include "Scripts/Characters/Customer/States/ComingAndGoingStates.h"
#include "Scripts/Characters/Customer/States/PersistentStates.h"
#include "Scripts/Characters/Customer/States/ServiceStates.h"
#include "Scripts/Stations/PersistentCustomerSpawnStation.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(PersistentCustomer);

void PersistentCustomer::OnEnable() {
    ConnectToRig();
    BuildMachine<AskForServiceState, PersistentAvailableState, PersistentCustomerCheckoutState,
                 SelfTreatmentState, CustomerMoveToState, AskForStationState, PersistentBackToStationState,
                 AutomaticAssignStationState>();
}

void PersistentCustomer::OnSpawn() {
    MakeAvailable();
    PersistentCustomerManager::Instance()->RegisterCustomer(SpawnStation, this);
}

void PersistentCustomer::MakeAvailable() {
    Machine().changeState(std::make_shared<PersistentAvailableParam>());
    // Back to the first order, so that the next visit's list is read from its start.
    currentOrderIndex = 0;
}

bool PersistentCustomer::IsAvailable() const {
    return CurrentState<PersistentAvailableState>() != nullptr;
}

bool PersistentCustomer::IsOnStation() const {
    return RequiresHero() || IsAvailable() || CurrentState<PersistentCustomerCheckoutState>();
}

void PersistentCustomer::SetOrderList(const CustomerParameters& visit) {
    mood->Reset();
    SetParameters(visit);
    // Follows SetParameters, so that the hearts are drawn from the mood as the new visit has set
    // it up.
    moodUI->InitForCurrentMood();
    Machine().changeState(GetCurrentOrderParam());
}

void PersistentCustomer::ValidateCurrentOrder() {
    GetCharacter()->CloseBalloon();
    // GetNextOrder is left alone here. PersistentBackToStationState relinks the customer and calls
    // this method again, so an order served at another station takes two passes: one that sends
    // the customer home, and one at home that moves on through the list.
    if (IsAway()) {
        EnqueueStateParam(std::make_shared<PersistentBackToStationParam>());
        WalkHome();
    } else if (GetNextOrder()) {
        Machine().changeState(GetCurrentOrderParam());
    } else {
        Machine().changeState(std::make_shared<PersistentCustomerCheckoutParam>());
    }
}

void PersistentCustomer::OnMoodDeadWhileAsking() {
    GetCharacter()->CloseBalloon();
    if (!IsAway()) return ResetHeartsAndMakeAvailable();

    // With nothing queued, the visit ends when the walk does.
    ClearStateQueue();
    WalkHome();
}

void PersistentCustomer::OnEmptyQueueAfterActionFinished() {
    // Becoming available turns the customer relative to where it stands, so it has to be in its
    // place first.
    if (IsAway()) Relink();
    ResetHeartsAndMakeAvailable();
}

void PersistentCustomer::OnAllHeartsCheckedOut() {
    GameEventSystem::Events().customerCheckout.Invoke(this);
    ResetHeartsAndMakeAvailable();
}

void PersistentCustomer::ResetHeartsAndMakeAvailable() {
    moodUI->RemoveAllHearts();
    mood->Reset();
    GameEventSystem::Events().customerExit.Invoke(this);
    MakeAvailable();
}

void PersistentCustomer::OnPointerEnter() {
    if (IsOnStation()) HighlightFade();
}

void PersistentCustomer::OnPointerExit() {
    if (IsOnStation()) StopHighlightFade();
}

void PersistentCustomer::SetPersistentPosition(Vector3 position) {
    persistentPosition = position;
    BackToPersistentPosition();
}

void PersistentCustomer::SettleAtHome() {
    // The target is a point measured from the current position.
    SetLookAt(GetTransform().Position() + SpawnStation->customerPoints.WorldDirection(), false);
    SetCurrentWaitingAnimation(SpawnStation->customerWaitingAnimation, true);
}

void PersistentCustomer::Relink() {
    SpawnStation->LinkPersistentCustomer(this);
    BackToPersistentPosition();
    SettleAtHome();
}

bool PersistentCustomer::IsAway() const {
    // Compares stations, not positions: BackToPersistentPosition alone does not bring a customer
    // home.
    return currentStation() != SpawnStation;
}

void PersistentCustomer::WalkHome() {
    LeaveStation();
    Machine().changeState(std::make_shared<MoveToParam>(*SpawnStation->customerPoints.First()));
}
