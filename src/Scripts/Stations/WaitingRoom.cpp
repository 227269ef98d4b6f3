#include "Scripts/Stations/WaitingRoom.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(WaitingStation);

void WaitingStation::OnPointerEnter() {
    if (IsOccupied()) GetOccupant()->OnPointerEnter();
}

void WaitingStation::OnPointerExit() {
    if (IsOccupied()) GetOccupant()->OnPointerExit();
}

ENGINE_REGISTER(WaitingRoom);

void WaitingRoom::Describe(Schema<WaitingRoom>& schema) {
    schema.Field("stations", &WaitingRoom::stations)
        .Field("prioritizeUpgradedStations", &WaitingRoom::prioritizeUpgradedStations)
        .Field("extraCustomerPoint", &WaitingRoom::extraCustomerPoint)
        .Field("extraClientWaitTime", &WaitingRoom::extraClientWaitTime)
        .Field("extraCustomerLuggagePoint", &WaitingRoom::extraCustomerLuggagePoint)
        .Field("extraCustomerWaitingAnimation", &WaitingRoom::extraCustomerWaitingAnimation);
}

Ref<WaitingStation> WaitingRoom::GetFirstEmptyStation() const {
    Ref<WaitingStation> first;
    for (const Ref<WaitingStation>& seat : stations) {
        if (!seat->IsActiveAndEnabled() || !seat->IsFree()) continue;
        if (!prioritizeUpgradedStations || seat->IsUpgraded()) return seat;
        if (!first) first = seat;
    }
    return first;
}

void WaitingRoom::ReserveWaitingStation(Ref<Customer> customer) {
    const Ref<WaitingStation> seat = GetFirstEmptyStation();
    if (!seat) return AddCustomerToQueue(customer);
    RemoveCustomerFromQueue(customer);
    seat->ReserveStation(customer);
    customer->GiveWaitingStation(seat);
}

void WaitingRoom::AddCustomerToQueue(Ref<Customer> customer) {
    if (std::ranges::count(customerQueue, customer) == 0) customerQueue.push_back(customer);
}

bool WaitingRoom::IsFull() const {
    return std::ranges::none_of(stations, [](const Ref<WaitingStation>& seat) { return seat->IsFree(); });
}

Vector3 WaitingRoom::ExtraCustomerPosition() const {
    return extraCustomerPoint.Count() > 0 ? extraCustomerPoint.WorldPosition() : GetTransform().Position();
}

Routine WaitingRoom::Init() {
    GameEventSystem::Events().customerExit.AddListener(this, &WaitingRoom::RemoveCustomerFromQueue, this);
    co_return;
}

void WaitingRoom::Update() {
    RemoveCustomerFromQueue(nullptr);  // whoever was destroyed while waiting
    if (!customerQueue.empty()) ReserveWaitingStation(customerQueue.front());
}

void WaitingRoom::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}
