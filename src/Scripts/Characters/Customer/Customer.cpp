/*
 * Takes a customer from spawning through a list of orders to the checkout and out of the door.
 * Each step pairs a walk, started at once, with a queued parameter that says what to do on
 * arrival; OnActionFinished takes it from the queue, and an empty queue means leaving. The current
 * station decides whether an order begins by asking for a station or for the service itself, so it
 * has to be set before the order's parameter is made. Enabled customers are also listed in a
 * shared crowd.
 */
#include "Scripts/Characters/Customer/Customer.h"

#include "Engine/Core/Random.h"
#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Scripts/Characters/Customer/CustomerSpawner.h"
#include "Scripts/Characters/Customer/States/AskForStationState.h"
#include "Scripts/Characters/Customer/States/CheckoutStates.h"
#include "Scripts/Characters/Customer/States/ComingAndGoingStates.h"
#include "Scripts/Characters/Customer/States/ServiceStates.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/WaitingRoom.h"

using Kvo::GameEventSystem;

namespace {

constexpr int idleVariants = 3;

// Shared by the whole crowd: speedBonus() hands out a writable reference, so a change there
// reaches everyone who reads it.
struct Crowd {
    float speedBonus = 1;
    std::vector<Ref<Customer>> customers;
};

StateParam WalkTo(Vector3 worldPosition) {
    return std::make_shared<MoveToParam>(worldPosition, NavmeshPoint::SpaceParam::WorldSpace);
}

}  // namespace

ENGINE_REGISTER(Customer);

float& Customer::speedBonus() {
    return Global<Crowd>().speedBonus;
}

const std::vector<Ref<Customer>>& Customer::customers() {
    return Global<Crowd>().customers;
}

void Customer::OnEnable() {
    ConnectToRig();
    BuildMachine<CustomerMoveToState, AskForStationState, AskForServiceState, AskForCheckoutState,
                 SelfTreatmentState, CustomerCheckoutState, ExitState, AutomaticAssignStationState,
                 WaitForWaitingRoom>();
    // Together with the new machine and its empty queue, this lets an object that is enabled again
    // start over at its first order.
    currentOrderIndex = 0;
    SetCurrentStation(nullptr);
    handUp = false;
    GameEventSystem::Events().customerLuggageWeighted.AddListener(this, &Customer::OnLuggageWeighted, this);
    Global<Crowd>().customers.emplace_back(this);
}

void Customer::OnDisable() {
    // Goes first, so the current state ends while the customer is still listed and still
    // subscribed to events.
    CharacterBehaviour::OnDisable();
    if (const Ref<Character> rig = GetComponent<Character>())
        rig->onUpdateAnimationParameters.DirectRemoveListener({this, &Customer::UpdateAnimatorParameters});
    std::erase(Global<Crowd>().customers, Ref(this));
    GameEventSystem::UnregisterFromAllEvents(this);
}

void Customer::Tick() {
    if (!notInSimpleGame) return;
    // Read before the states run, so a cut-scene that starts during the update doesn't hold back
    // the mood until the next frame.
    const bool inCutScene = Character::IsCinePlaying();
    Machine().update(LevelScheduler::floatLevelDeltaTime());
    if (!inCutScene) mood->UpdateMood();
}

void Customer::SetParameters(const CustomerParameters& value) {
    parameters = value;
    mood->InitWithHeartsAndCustomer(parameters.initialMood, parameters.maxMood, this);
    // Comes last because the constraints act on the customer, whose parameters and mood must be in
    // place by then.
    FulfillRequirement();
}

void Customer::FulfillRequirement() {
    const Ref<CustomerSpawner> spawner = CustomerSpawner::Instance();
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    for (const auto& constraint :
         parameters.DecidingConstraints(spawner ? spawner->GetLocationConstraints() : nullptr,
                                        level ? level->GetBalancingConstraints() : nullptr))
        constraint->FulFill(*this);
}

void Customer::OnSpawn() {
    const Ref<WaitingRoom> room = WaitingRoom::Instance();
    if (!room) return;

    const Ref<WaitingStation> seat = room->GetFirstEmptyStation();
    if (seat) {
        seat->ReserveStation(this);
        GiveWaitingStation(seat);
    } else {
        room->AddCustomerToQueue(this);
        // Without a free seat the plan is to walk to the spare position, wait, then leave angry.
        // The last two steps are queued before the walk starts; a seat given in the meantime
        // clears them.
        EnqueueStateParam(std::make_shared<WaitForWaitingRoomParams>(room->extraClientWaitTime));
        EnqueueStateParam(WalkTo(CustomerSpawner::GetFarthestExitPoint(*this, true)));
        Machine().changeState(WalkTo(room->ExtraCustomerPosition()));
    }
    GetCharacter()->AnimatorSetFloat("idleIndex",
                                     static_cast<float>(CosmeticRandom().Range(0, idleVariants)));
}

void Customer::GiveWaitingStation(Ref<WaitingStation> seat) {
    if (!seat) return;
    ClearStateQueue();
    // Set before the parameter is made, since GetCurrentOrderParam compares this station with the
    // one the order needs. The customer counts as being here while still on the way.
    SetCurrentStation(seat);
    EnqueueStateParam(GetCurrentOrderParam());
    Machine().changeState(std::make_shared<MoveToParam>(seat));
}

const Customer::Order* Customer::GetNextOrder() {
    // On the last order the index stays put, so currentOrder() remains valid: with three orders
    // and an index of 2, 3 >= 3 returns null.
    if (currentOrderIndex + 1 >= parameters.GetOrderCount()) return nullptr;
    ++currentOrderIndex;
    return &currentOrder();
}

StateParam Customer::GetCurrentOrderParam() const {
    const Order& order = currentOrder();
    // At a station of another kind, such as a waiting seat, the customer must first get to the
    // right one. Only at a matching station does the service itself begin.
    if (!currentStation() || currentStation()->parameters != order.station) return GetStationParam(order);
    if (IsA<SelfTreatment>(*order.service)) return std::make_shared<SelfTreatmentParam>(order);
    return std::make_shared<AskForServiceParam>(order);
}

StateParam Customer::GetStationParam(const Order& order) {
    if (order.service->IsAutomatic) return std::make_shared<AutomaticAssignStationParam>(order);
    return std::make_shared<AskForStationParam>(order);
}

void Customer::OnActionFinished() {
    if (!StartNextAction()) OnEmptyQueueAfterActionFinished();
}

void Customer::OnEmptyQueueAfterActionFinished() {
    Machine().changeState<ExitState>();
}

void Customer::ValidateCurrentOrder() {
    GetCharacter()->CloseBalloon();
    if (GetNextOrder()) {
        Machine().changeState(GetCurrentOrderParam());
    } else if (const auto spot = CheckoutStation::Instance()->GetFirstFreeSpot()) {
        // Reserved before the walk, so that the spot isn't offered to someone else on the way.
        spot->ReserveSpot(this);
        WalkToCheckout(spot);
    } else {
        // With the checkout full the customer asks from where it is and keeps its station;
        // WalkToCheckout gives that up once a spot is found.
        CheckoutStation::Instance()->AddCustomerToQueue(this);
        Machine().changeState(std::make_shared<AskForCheckoutParam>());
    }
}

void Customer::GiveCheckoutSpot(const std::shared_ptr<CheckoutStation::Spot>& spot) {
    if (!spot) return;
    mood->RefillCurrentHeart();
    mood->FreezeMood();
    // Whatever was still planned must go, or it would run ahead of the checkout step that
    // WalkToCheckout appends.
    ClearStateQueue();
    WalkToCheckout(spot);
}

void Customer::WalkToCheckout(const std::shared_ptr<CheckoutStation::Spot>& spot) {
    // Must precede the new assignment: LeaveStation frees whatever station is current, which would
    // otherwise be the checkout.
    LeaveStation();
    SetCurrentStation(CheckoutStation::Instance());
    EnqueueStateParam(std::make_shared<CustomerCheckoutParam>(spot));
    Machine().changeState(std::make_shared<MoveToParam>(CheckoutStation::Instance()));
}

void Customer::MoveToNextSpot(const std::shared_ptr<CheckoutStation::Spot>& spot) {
    // A customer still walking to the checkout isn't in this state yet, so the call passes without
    // effect.
    if (const auto inLine = CurrentState<CustomerCheckoutState>()) inLine->MoveToNextSpot(spot);
}

void Customer::OnMoodDeadWhileAsking() {
    LeaveStation();
    WalkOut(true);
}

void Customer::LeaveStation() {
    if (currentStation()) currentStation()->FreeStation();
    SetCurrentStation(nullptr);
}

void Customer::WalkOut(bool angry) {
    if (angry) GetCharacter()->PlaySFX(GameParameters::Get().customerLeavesAngrySFX);
    // With nothing left in the queue, reaching the exit point leads to ExitState through
    // OnEmptyQueueAfterActionFinished.
    ClearStateQueue();
    Machine().changeState(WalkTo(CustomerSpawner::GetFarthestExitPoint(*this, angry)));
}

void Customer::StartWaitingAt(Ref<Station> station) {
    if (const AssetPtr<StationParameters>& kind = station->parameters) {
        mood->SetStateToBeforeMoodDropping(kind->beforeCustomerMoodDroppingDuration,
                                           kind->customerMoodDroppingDuration);
    } else {
        Engine::Log::Warning("{} has no kind, so the mood of {} stays frozen", station->Name(), Name());
    }
}

bool Customer::TryToSwapCustomersStations(Customer& first, Customer& second) {
    const auto wantsPlaceOf = [](const Customer& asker, const Customer& other) {
        return asker.IsAskingForStation() && other.currentStation() &&
               other.currentStation()->parameters == asker.currentOrder().station;
    };
    // Both must be asking for a station, and each must occupy the kind the other wants. Nothing
    // has changed yet if this fails.
    if (!wantsPlaceOf(first, second) || !wantsPlaceOf(second, first)) return false;

    // Both are saved before anyone moves, because GoToStation makes a customer leave the station
    // it holds.
    const Ref<Station> firstStation = first.currentStation();
    const Ref<Station> secondStation = second.currentStation();
    first.CurrentState<AskForStationState>()->GoToStation(secondStation);
    second.CurrentState<AskForStationState>()->GoToStation(firstStation);

    // In leaving its station, the second has also cleared the first's reservation of it.
    secondStation->ReserveStation(&first);
    GameEventSystem::Events().customerSwap.Invoke(&first);
    return true;
}

bool Customer::IsAskingFor(const AssetPtr<Product>& product) const {
    // The null test matters: without it, a service with no product would match a null argument.
    return product && RequiresHero() && ProductRequest::ProductOf(currentOrder().service) == product;
}

bool Customer::IsAskingForStation() const {
    return GetCurrentStateType() == typeid(AskForStationState);
}

AssetPtr<StationParameters> Customer::IsAskingForWhichStation() const {
    return IsAskingForStation() ? currentOrder().station : nullptr;
}

bool Customer::RequiresHero() const {
    return GetCurrentStateType() == typeid(AskForServiceState);
}

KVO_CHEAT(Customer, ServeEveryone, .category = Kvo::CheatCategory::InGame);
void Customer::ServeEveryone() {
    Engine::Log::Info("{}", Kvo::InRed("[Cheat] Serve Everyone"));
    // Works on a copy, since a customer disabled along the way erases itself from the shared list
    // and would upset the loop. The null test skips those destroyed meanwhile.
    for (const Ref<Customer>& customer : std::vector(customers())) {
        if (customer) customer->Serve();
    }
}

void Customer::Serve() {
    if (IsAskingForStation()) {
        for (const Ref<Station>& station : FindObjectsOfType<Station>()) {
            // The first free station of the wanted kind ends the search; if there is none, the
            // customer simply goes on asking.
            if (station->parameters == currentOrder().station && station->IsFree())
                return CurrentState<AskForStationState>()->GoToStation(station);
        }
    } else if (RequiresHero()) {
        mood->IncreaseMood(CustomerMood::MoodSource::Cheat, currentOrder().GetMaxMoodGain());
        GameEventSystem::Events().customerFinishedWork.Invoke(this);
        // Moves on just as after real service: to the next order, or to the checkout after the
        // last one.
        ValidateCurrentOrder();
    } else if (CurrentState<SelfTreatmentState>()) {
        GameEventSystem::Events().customerFinishedWork.Invoke(this);
        mood->IncreaseMood(CustomerMood::MoodSource::Cheat, 1);
        ValidateCurrentOrder();
    }
}
