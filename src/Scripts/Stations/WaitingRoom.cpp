/*
 * Gives arriving passengers a seat or a place in the queue, and fades a murmur to match how many
 * wait. ReserveWaitingStation is also the retry that Update makes for the head of the queue. A
 * passenger leaves the queue by getting a seat, through the customerExit event, or by being
 * destroyed, which the next Update notices.
 */
#include "Scripts/Stations/WaitingRoom.h"

#include <algorithm>

#include "Engine/Core/Time.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/AudioManager.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Shift/PauseManager.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(WaitingStation);

void WaitingStation::OnPointerEnter() {
    // Unlike Station, this forwards whatever the passenger is asking for, and an empty seat does
    // not react at all.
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
        .Field("extraCustomerWaitingAnimation", &WaitingRoom::extraCustomerWaitingAnimation)
        .Field("murmurSFX", &WaitingRoom::murmurSFX)
        .Field("murmurFadeTime", &WaitingRoom::murmurFadeTime);
}

Ref<WaitingStation> WaitingRoom::GetFirstEmptyStation() const {
    Ref<WaitingStation> first;
    for (const Ref<WaitingStation>& seat : stations) {
        if (!seat->IsActiveAndEnabled() || !seat->IsFree()) continue;
        if (!prioritizeUpgradedStations || seat->IsUpgraded()) return seat;
        // Kept as a fallback while the search goes on for an upgraded seat. With seat 0 plain,
        // seat 1 upgraded but taken and seat 2 upgraded, the result is seat 2, or seat 0 without
        // the priority.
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
    // The retry in Update comes back here while no seat is free; the test prevents a second entry
    // and keeps the passenger's place.
    if (std::ranges::count(customerQueue, customer) == 0) customerQueue.push_back(customer);
}

bool WaitingRoom::IsFull() const {
    // A room without seats counts as full.
    return std::ranges::none_of(stations, [](const Ref<WaitingStation>& seat) { return seat->IsFree(); });
}

Vector3 WaitingRoom::ExtraCustomerPosition() const {
    return extraCustomerPoint.Count() > 0 ? extraCustomerPoint.WorldPosition() : GetTransform().Position();
}

float WaitingRoom::Crowd() const {
    if (stations.empty()) return 0;
    const auto seated =
        std::ranges::count_if(stations, [](const Ref<WaitingStation>& seat) { return seat->IsOccupied(); });
    // A seat that is only reserved does not count. With 4 seats, 3 of them occupied, and 2
    // passengers queued, 5/4 is cut to 1.
    const auto waiting = static_cast<float>(seated + std::ssize(customerQueue));
    return std::min(1.f, waiting / static_cast<float>(stations.size()));
}

float WaitingRoom::MurmurVolume() const {
    return murmur ? murmur->Volume() : 0;
}

Routine WaitingRoom::Init() {
    auto& events = GameEventSystem::Events();
    events.customerExit.AddListener(this, &WaitingRoom::RemoveCustomerFromQueue, this);
    events.endOfShift.AddListener([this] { shiftOver = true; }, this);
    co_return;
}

void WaitingRoom::Update() {
    RemoveCustomerFromQueue(nullptr);  // whoever was destroyed while waiting
    // Seats at most one queued passenger per update. The removal above has to come first, or a
    // destroyed passenger could be at the front.
    if (!customerQueue.empty()) ReserveWaitingStation(customerQueue.front());
    UpdateMurmur();
}

void WaitingRoom::UpdateMurmur() {
    if (!murmurSFX) return;
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    const bool quiet = shiftOver || PauseManager::IsPaused() || (scheduler && scheduler->IsInMinigame());
    const float wanted = quiet ? 0 : Crowd();
    // In real time, since the pause stops the level's.
    const float step = murmurFadeTime > 0 ? Time::UnscaledDelta() / murmurFadeTime : 1;
    // Moves by at most step and stops at the wanted level. With a fade time of 2 and 0.5 s passed,
    // step is 0.25, so 0.5 rises to a wanted 0.6 but falls only to 0.25 on the way to 0.
    murmurLevel =
        wanted > murmurLevel ? std::min(wanted, murmurLevel + step) : std::max(wanted, murmurLevel - step);
    if (murmurLevel <= 0) return Kvo::AudioManager::Release(murmur);

    if (!murmur) {
        const Ref<Kvo::AudioManager> manager = Kvo::AudioManager::Instance();
        // The level keeps fading meanwhile, so a later start joins in at the level reached.
        if (!manager) return;
        AssetPtr<AudioClip> clip;
        float pitch = 1;
        float pan = 0;
        murmurSFX->GetSound(clip, murmurVolume, pitch, pan);
        murmur = manager->Play(clip, GameParameters::Get().customerAMG);
        murmur->SetLoop(true);
        murmur->SetPitch(pitch);
        murmur->panStereo = pan;
    }
    murmur->SetVolume(murmurLevel * murmurVolume);
}

void WaitingRoom::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
    Kvo::AudioManager::Release(murmur);
}
