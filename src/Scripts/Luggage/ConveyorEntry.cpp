/*
 * Carries one piece of luggage at a time from a weighing station to the belt. Weighing events
 * create it, and Update takes it from Spawned through Ready to Moving. From there each arrival
 * callback sends it to the next point, until the belt takes it over at `conveyorPoint` and the
 * entry returns to None. The state decides whether new luggage is accepted, so whatever ends a
 * ride must reset it.
 */
#include "Scripts/Luggage/ConveyorEntry.h"

#include <algorithm>
#include <ranges>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/Luggage/LuggageConveyor.h"
#include "Scripts/Luggage/MovingLuggage.h"
#include "Scripts/Stations/Service.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(ConveyorEntry);

void ConveyorEntry::Describe(Schema<ConveyorEntry>& schema) {
    using Self = ConveyorEntry;
    schema.Field("parentStation", &Self::parentStation)
        .Field("path", &Self::path)
        .Field("conveyorPoint", &Self::conveyorPoint)
        .Field("conveyorBackground", &Self::conveyorBackground)
        .Field("delay", &Self::delay)
        .Field("luggageSpeed", &Self::luggageSpeed)
        .Field("minimalDistanceLeft", &Self::minimalDistanceLeft)
        .Field("minimalDistanceRight", &Self::minimalDistanceRight);
}

void ConveyorEntry::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->customerFinishedWork.AddListener(this, &ConveyorEntry::OnCustomerFinishedWork);
    events->customerLuggageWeighted.AddListener(this, &ConveyorEntry::OnCustomerLuggageWeighted);
    // The handlers for breaking and fixing take no station, so these events affect this entry
    // whichever station they concern, not only `parentStation`.
    events->stationBreak.AddListener(this, &ConveyorEntry::OnStationBreak);
    events->stationFixed.AddListener(this, &ConveyorEntry::OnStationFixed);
}

void ConveyorEntry::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

// Every entry tells of it, whichever station the passenger was at: the passenger only parts with its
// luggage once, and each entry takes only what was weighed at its own station.
void ConveyorEntry::OnCustomerFinishedWork(Ref<Customer> customer) {
    if (!customer) return;
    const AssetPtr<Service>& service = customer->currentOrder().service;
    // Finishing such a treatment counts as a weighing. The event sent here comes back to
    // OnCustomerLuggageWeighted of each listening entry, this one included, and the station is
    // compared there.
    if (service && IsA<TreatmentWithLuggage>(*service))
        GameEventSystem::Events().customerLuggageWeighted.Invoke(customer);
}

// Some games tell of a weighing without anyone to weigh.
void ConveyorEntry::OnCustomerLuggageWeighted(Ref<Customer> customer) {
    if (!customer || customer->currentStation() != parentStation) return;
    if (const AssetPtr<Luggage>& luggage = customer->GetLuggage()) SpawnLuggage(*luggage);
}

void ConveyorEntry::SpawnLuggage(const Luggage& luggage) {
    const Ref<LuggageConveyor> belt = LuggageConveyor::Instance();
    // This comes before anything is assigned, so luggage already on its way is not overwritten.
    // The state is set last of all, so each early return below leaves the entry at None and ready
    // for the next passenger.
    if (currentLuggageState != LuggageState::None) return;
    if (!belt) return Log::Error("ConveyorEntry {} has no belt to go to", Name());
    const Ref<ConveyorPoint> start = FirstPathPoint();
    if (!start) return Log::Error("ConveyorEntry {} has no way to the belt", Name());
    currentLuggage = luggage.InstantiateForConveyor(&belt->GetTransform());
    if (!currentLuggage) return Log::Error("Luggage {} has no model for the belt", luggage.Name());
    currentLuggage->GetTransform().SetPosition(start->Position());
    currentLuggage->GetTransform().SetLocalRotation(start->Rotation());
    currentDelay = delay;
    currentLuggageState = LuggageState::Spawned;
}

Ref<ConveyorPoint> ConveyorEntry::GetNextPathPoint(Ref<ConveyorPoint> point) const {
    const auto found = std::ranges::find(path, point);
    // For a path of two points, the first leads to the second and the second to `conveyorPoint`.
    // With an empty path, luggage starts at `conveyorPoint` and its next point is that same one,
    // so its first arrival already hands it to the belt.
    return found == path.end() || found + 1 == path.end() ? conveyorPoint : *(found + 1);
}

Ref<ConveyorPoint> ConveyorEntry::FirstPathPoint() const {
    return path.empty() ? conveyorPoint : path.front();
}

void ConveyorEntry::Update() {
    // This must run before the switch, because the Ready case dereferences the luggage. It also
    // frees an entry whose luggage vanished while Moving, for which no arrival would come to reset
    // the state.
    if (currentLuggageState != LuggageState::None && !currentLuggage) {
        currentLuggageState = LuggageState::None;  // it went with its scene
        ShowBackground(false);
    }
    switch (currentLuggageState) {
        case LuggageState::Spawned:
            // Each frame's time is cut to whole milliseconds: a frame of 0.0167 s takes off 16, so
            // a delay of 1000 lasts 63 frames. As one case runs per call, luggage sets out in the
            // next Update at the earliest.
            currentDelay -= static_cast<int>(Time::Delta() * 1000);
            if (currentDelay <= 0) currentLuggageState = LuggageState::Ready;
            break;
        case LuggageState::Ready:
            if (!CanMove()) break;
            SendOn(*currentLuggage, FirstPathPoint());
            currentLuggageState = LuggageState::Moving;
            ShowBackground(true);
            break;
        default: break;
    }
}

bool ConveyorEntry::CanMove() const {
    const Ref<LuggageConveyor> belt = LuggageConveyor::Instance();
    // The question is asked anew each frame, so a break only keeps luggage waiting in Ready until
    // the repair. Nothing here stops luggage that is already Moving.
    if (conveyorBeltBroken || !belt) return false;
    const Vector3 here = currentLuggage->GetTransform().Position();
    for (const Ref<MovingLuggage>& other : std::views::reverse(belt->GetMovingLuggages())) {
        if (!other) continue;
        const Vector3 there = other->GetTransform().Position();
        // Only x picks the side, but the distance is measured in full. With 1 for the left and 2
        // for the right, belt luggage 1.5 away blocks from the right but not from the left. Equal
        // x counts as left, and a clearance of 0 never blocks.
        const float clearance = there.x > here.x ? minimalDistanceRight : minimalDistanceLeft;
        if (glm::distance(here, there) < clearance) return false;
    }
    return true;
}

void ConveyorEntry::SendOn(MovingLuggage& luggage, Ref<ConveyorPoint> from) {
    luggage.SetPath(from, GetNextPathPoint(from), luggageSpeed,
                    [entry = Ref(this)](MovingLuggage& moving, Ref<ConveyorPoint> reached) {
                        if (entry) entry->OnArrived(moving, reached);
                    });
}

void ConveyorEntry::OnArrived(MovingLuggage& luggage, Ref<ConveyorPoint> reached) {
    if (reached != conveyorPoint) return SendOn(luggage, reached);
    // The entry lets go before the belt takes over. AddMovingLuggage then sets a new path whose
    // callback is the belt's, so later arrivals no longer come here.
    currentLuggage = nullptr;
    currentLuggageState = LuggageState::None;
    ShowBackground(false);
    if (const Ref<LuggageConveyor> belt = LuggageConveyor::Instance())
        belt->AddMovingLuggage(&luggage, reached);
}

void ConveyorEntry::ShowBackground(bool moving) {
    if (conveyorBackground) conveyorBackground->SetEnabled(moving);
}
