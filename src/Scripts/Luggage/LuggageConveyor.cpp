/*
 * Moves luggage along a list of points and removes it at the last one. Pieces come from two
 * sources, the belt's own random spawning and the entries that hand theirs over, and both go
 * through SetupMovingLuggage into one list. From then on arrival callbacks drive each ride, while
 * Update only times the spawning. Shift and station events therefore switch the spawning, not the
 * pieces already riding.
 */
#include "Scripts/Luggage/LuggageConveyor.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Luggage/MovingLuggage.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(LuggageConveyor);

void LuggageConveyor::Describe(Schema<LuggageConveyor>& schema) {
    using Self = LuggageConveyor;
    schema.Field("conveyorPoints", &Self::conveyorPoints)
        .Field("luggageTemplates", &Self::luggageTemplates)
        .Field("luggagesSpeed", &Self::luggagesSpeed)
        .Field("spawnAutomatically", &Self::spawnAutomatically)
        .Field("spawnDelay", &Self::spawnDelay);
}

void LuggageConveyor::OnEnable() {
    auto events = GameEventSystem::Context(this);
    // Spawning waits for a startOfShift heard here: a belt enabled in the middle of a shift brings
    // nothing of its own until the next one begins.
    events->startOfShift.AddListener(this, &LuggageConveyor::OnStartOfShift);
    events->endOfShift.AddListener(this, &LuggageConveyor::OnEndOfShift);
    events->stationBreak.AddListener(this, &LuggageConveyor::OnStationBreak);
    events->stationFixed.AddListener(this, &LuggageConveyor::OnStationFixed);
}

void LuggageConveyor::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LuggageConveyor::SetupMovingLuggage(Ref<MovingLuggage> luggage, Ref<ConveyorPoint> from,
                                         Ref<ConveyorPoint> to) {
    luggage->GetTransform().SetPosition(from->Position());
    SendOn(*luggage, from, to);
    movingLuggages.push_back(luggage);
}

void LuggageConveyor::SendOn(MovingLuggage& luggage, Ref<ConveyorPoint> from, Ref<ConveyorPoint> to) {
    luggage.SetPath(from, to, luggagesSpeed,
                    [belt = Ref(this)](MovingLuggage& moving, Ref<ConveyorPoint> reached) {
                        if (belt) belt->OnArrived(moving, reached);
                    });
}

// An entry point that is not among the belt's points is allowed: the luggage then rides from there
// straight to the last point.
void LuggageConveyor::AddMovingLuggage(Ref<MovingLuggage> luggage, Ref<ConveyorPoint> entry) {
    SetupMovingLuggage(luggage, entry, GetNextConveyorPoint(entry));
}

Ref<ConveyorPoint> LuggageConveyor::GetNextConveyorPoint(Ref<ConveyorPoint> point) const {
    // The fallback below calls back(), which an empty vector doesn't allow. With three points, the
    // first leads to the second, the second to the third, and the third to itself.
    if (conveyorPoints.empty()) return nullptr;
    const auto found = std::ranges::find(conveyorPoints, point);
    return found == conveyorPoints.end() || found + 1 == conveyorPoints.end() ? conveyorPoints.back()
                                                                              : *(found + 1);
}

void LuggageConveyor::Update() {
    // Returning before the countdown freezes it: a break with 400 ms left resumes at 400 after the
    // repair. The countdown starts at 0, so the first piece appears in the first Update that gets
    // past this line.
    if (!shouldUpdate || !spawnAutomatically) return;
    spawnTimeDelay -= static_cast<int>(Time::Delta() * 1000);
    if (spawnTimeDelay > 0) return;
    SpawnRandomLuggage();
    spawnTimeDelay = spawnDelay.Value(CosmeticRandom());
}

void LuggageConveyor::SpawnRandomLuggage() {
    if (luggageTemplates.empty() || conveyorPoints.empty()) return;
    const int drawn = CosmeticRandom().Range(0, static_cast<int>(luggageTemplates.size()));
    const Ref<MovingLuggage> luggage = Instantiate(*luggageTemplates[drawn], &GetTransform());
    SetupMovingLuggage(luggage, conveyorPoints.front(), GetNextConveyorPoint(conveyorPoints.front()));
}

void LuggageConveyor::OnArrived(MovingLuggage& luggage, Ref<ConveyorPoint> reached) {
    // On a belt without points, GetNextConveyorPoint gives null as the target. Such an arrival
    // must stop here, before back() is called on an empty list.
    if (!reached) return;
    if (reached != conveyorPoints.back()) return SendOn(luggage, reached, GetNextConveyorPoint(reached));
    // The piece leaves the list before its object is destroyed, so an entry checking for clearance
    // no longer counts it.
    std::erase(movingLuggages, Ref(&luggage));
    Destroy(luggage.GetGameObject());
}
