/*
 * Lets a customer wait for a station of the kind its order names, and sends it there. In
 * AskForStationState the player's taps arrive as events: one on the customer's own station or
 * balloon selects it, one elsewhere moves it, swaps it or deselects it.
 * AutomaticAssignStationState replaces PrepareCustomer, so it has no balloon and no listeners of
 * its own and looks for a free station in update instead. Both leave through GoToStation, which
 * reserves the station, queues the order and starts the walk.
 */
#include "Scripts/Characters/Customer/States/AskForStationState.h"

#include <algorithm>
#include <ranges>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Balloons/Balloon.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Characters/StateMachine/MoveToState.h"
#include "Scripts/GameParameters/GameParameters.h"

using Kvo::GameEventSystem;

void AskForStationState::begin() {
    CustomerState::begin();
    ignoreEvents = false;
    // Comes before PrepareCustomer, which reads its parameters for the balloon.
    currentStationAsked = Station::GetBestAvailableStationWithParameters(KindAsked());
    PrepareCustomer();
    _customer->StartWaitingAt(_customer->currentStation());
    GameEventSystem::Events().customerAskStation.Invoke(_customer);
}

void AskForStationState::PrepareCustomer() {
    selected = false;
    _customer->CreateStationBalloon(currentStationAsked->parameters);
    _customer->SetLookAtCamera();
    auto events = GameEventSystem::Context(this);
    events->gameButtonClicked.AddListener(this, &AskForStationState::OnGameButtonClicked);
    events->stationClicked.AddListener(this, &AskForStationState::StationClicked);
    events->stationBalloonClicked.AddListener(this, &AskForStationState::OnStationBalloonClicked);
}

void AskForStationState::update(float deltaTime) {
    if (_customer->mood->IsDead()) {
        OnDeselected();
        _customer->OnMoodDeadWhileAsking();
    } else if (Rig().HasBalloon()) {
        ShowBestStation();
    }
    CustomerState::update(deltaTime);
}

void AskForStationState::end() {
    // Raised before the clean-up, and lowered again only by the next begin.
    ignoreEvents = true;
    CustomerState::end();
    OnDeselected();
}

void AskForStationState::ShowBestStation() {
    const Ref<Station> best = Station::GetBestAvailableStationWithParameters(KindAsked());
    // This runs on every update while the balloon is up, so the sprite is changed only when
    // another station has become the best.
    if (best == currentStationAsked) return;
    currentStationAsked = best;
    if (const Ref<Balloon> balloon = Rig().GetBalloon())
        balloon->ChangeBalloonDisplayedSprite(best->GetBallonSprite());
}

void AskForStationState::OnSelected() {
    // A second tap on a customer already picked does nothing.
    if (std::exchange(selected, true)) return;
    _customer->OnSelected();
    Hero::Instance()->aCustomerIsSelected = true;
}

void AskForStationState::OnDeselected() {
    selected = false;
    _customer->OnDeselected();
}

void AskForStationState::OnGameButtonClicked(Ref<GameButton> button) {
    // A tap on a station is left to StationClicked, which may select the customer instead.
    if (!ignoreEvents && !button.As<Station>()) OnDeselected();
}

void AskForStationState::OnStationBalloonClicked(Ref<Customer> customer) {
    if (ignoreEvents) return;
    if (customer == _customer) return OnSelected();
    if (!_customer->handUp) return;
    OnDeselected();
    // The balloon's owner hears the same tap, and selects itself if it is asking for a station
    // too. A swap has to undo that.
    if (Swap(customer)) customer->OnDeselected();
}

void AskForStationState::StationClicked(Ref<Station> station) {
    if (ignoreEvents) return;
    if (station->GetOccupant() == _customer) return OnSelected();
    if (!_customer->handUp) return;
    OnDeselected();
    // A free station of the right kind is taken, and an occupied one is tried for a swap. The
    // blink is for the rest: another kind, nobody to swap with, or a swap that failed.
    if (station->parameters == KindAsked()) {
        if (station->IsFree()) return GoToStation(station);
        if (Swap(station->GetOccupant())) return;
    }
    station->ErrorBlink();
}

bool AskForStationState::Swap(Ref<Customer> other) {
    return other && Customer::TryToSwapCustomersStations(*_customer, *other);
}

void AskForStationState::GoToStation(Ref<Station> station) {
    _customer->mood->RefillCurrentHeart();
    _customer->mood->FreezeMood();
    // Has to run before the state changes, while timeInState still tells how long the customer has
    // been asking.
    OnGotoStation();
    _customer->LeaveStation();
    station->ReserveStation(_customer);
    _customer->SetCurrentStation(station);
    // Queued before the walk begins, so that the customer has its order to go on to when it
    // arrives.
    _customer->EnqueueStateParam(_customer->GetCurrentOrderParam());
    Machine().changeState(std::make_shared<MoveToParam>(station));
}

void AskForStationState::OnGotoStation() {
    // The limit itself is too late: with a timeForQuickAssign of 3, a timeInState of 2.9 counts
    // and 3 does not.
    if (timeInState < static_cast<float>(GameParameters::Get().timeForQuickAssign))
        GameEventSystem::Events().quickAssign.Invoke(_customer);
    if (Rig().voicePack) Rig().PlaySFX(Rig().voicePack->sendCustomerToStation);
}

const AssetPtr<StationParameters>& AskForStationState::KindAsked() const {
    return ParamAs<AskForStationParam>()->order.station;
}

void AutomaticAssignStationState::PrepareCustomer() {
    potentialStations.clear();
    Station::GetMatchingStations(KindAsked(), potentialStations);
    // Sorted once, by the levels at this moment. Stations matched as A at level 1, B at level 2
    // and C at level 1 become A, C, B, and update tries them from the back: B, C, A.
    std::ranges::stable_sort(potentialStations, {},
                             [](const Ref<Station>& station) { return station->CurrentUpgradeLevel(); });
}

void AutomaticAssignStationState::update(float deltaTime) {
    for (const Ref<Station>& station : std::views::reverse(potentialStations)) {
        // Whether a station is free is asked anew on each update. Once one is taken the base
        // update is skipped, because the customer is already on its way.
        if (station->IsAvailableForGameplay() && station->IsFree()) return GoToStation(station);
    }
    AskForStationState::update(deltaTime);
}
