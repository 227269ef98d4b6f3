#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Framework/Core/KvoMono.h"
#include "Scripts/Events/EventTypes.h"

class ConveyorPoint;
class Luggage;
class MovingLuggage;
class Station;

/// The way from a station that weighs luggage onto the belt. A passenger's luggage appears at its start
/// once weighed, waits a moment, and sets out when the belt is clear enough to take it. It holds one at a
/// time, and drops any other that comes meanwhile. Its times are of the engine's frame clock.
class ConveyorEntry : public Kvo::KvoMono {
public:
    enum class LuggageState { None, Spawned, Ready, Moving };

    static void Describe(Schema<ConveyorEntry>& schema);

    /// Sets the luggage down at the start of the way, if the way is free.
    void SpawnLuggage(const Luggage& luggage);

    /// The point after this one on the way; the belt's, after the last or for any other.
    Ref<ConveyorPoint> GetNextPathPoint(Ref<ConveyorPoint> point) const;

    LuggageState GetLuggageState() const { return currentLuggageState; }
    Ref<MovingLuggage> GetCurrentLuggage() const { return currentLuggage; }

    Ref<Station> parentStation;
    std::vector<Ref<ConveyorPoint>> path;
    Ref<ConveyorPoint> conveyorPoint;  // where the way meets the belt
    Ref<Animator> conveyorBackground;  // runs while luggage is on the way
    int delay = 1000;                  // ms from its appearance to its setting out
    float luggageSpeed = 1;            // units a second

    // How near belt luggage may be when this sets out, on either side.
    float minimalDistanceLeft = 0;
    float minimalDistanceRight = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnCustomerFinishedWork(Ref<Customer> customer);
    void OnCustomerLuggageWeighted(Ref<Customer> customer);
    void OnStationBreak() { conveyorBeltBroken = true; }
    void OnStationFixed() { conveyorBeltBroken = false; }

    Ref<ConveyorPoint> FirstPathPoint() const;

    /// Whether no belt luggage is too near to set out.
    bool CanMove() const;
    /// From that point to the next.
    void SendOn(MovingLuggage& luggage, Ref<ConveyorPoint> from);
    void OnArrived(MovingLuggage& luggage, Ref<ConveyorPoint> reached);
    void ShowBackground(bool moving);

    Ref<MovingLuggage> currentLuggage;
    int currentDelay = 0;
    LuggageState currentLuggageState = LuggageState::None;
    bool conveyorBeltBroken = false;
};
