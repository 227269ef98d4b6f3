#pragma once

#include <vector>

#include "Framework/Core/Singleton.h"
#include "Framework/Maths/MinMaxRange.h"

class ConveyorPoint;
class MovingLuggage;

/// The luggage belt: whatever is put on it rides from point to point to the last, where it goes. While
/// the shift runs and no station is broken, it brings luggage of its own now and then, only for the look:
/// which and when come from the cosmetic generator. Its times are of the engine's frame clock, which goes
/// on while the level clock stands.
class LuggageConveyor : public Kvo::Singleton<LuggageConveyor> {
public:
    static void Describe(Schema<LuggageConveyor>& schema);

    /// Puts the luggage at `from`, sends it to `to`, and keeps it on the belt from then on.
    void SetupMovingLuggage(Ref<MovingLuggage> luggage, Ref<ConveyorPoint> from, Ref<ConveyorPoint> to);

    /// Takes luggage that joins the belt at that point.
    void AddMovingLuggage(Ref<MovingLuggage> luggage, Ref<ConveyorPoint> entry);

    /// The next point along; the last for the last, or for one that is not on the belt.
    Ref<ConveyorPoint> GetNextConveyorPoint(Ref<ConveyorPoint> point) const;

    /// Everything on the belt, in the order it came. Some may have gone with their scene.
    const std::vector<Ref<MovingLuggage>>& GetMovingLuggages() const { return movingLuggages; }

    void SetSpawnAutomatically(bool value) { spawnAutomatically = value; }

    std::vector<Ref<ConveyorPoint>> conveyorPoints;  // first to last
    std::vector<Ref<MovingLuggage>> luggageTemplates;
    float luggagesSpeed = 1;  // units a second
    bool spawnAutomatically = true;
    Kvo::Core::MinMaxRangeInt spawnDelay;  // ms between two of its own

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // After the shift, a repair must not set it going again.
    void OnStartOfShift() { Refresh(shiftRunning = true, stationBroken); }
    void OnEndOfShift() { Refresh(shiftRunning = false, stationBroken); }
    void OnStationBreak() { Refresh(shiftRunning, stationBroken = true); }
    void OnStationFixed() { Refresh(shiftRunning, stationBroken = false); }
    void Refresh(bool running, bool broken) { shouldUpdate = running && !broken; }

    void SpawnRandomLuggage();
    void SendOn(MovingLuggage& luggage, Ref<ConveyorPoint> from, Ref<ConveyorPoint> to);
    void OnArrived(MovingLuggage& luggage, Ref<ConveyorPoint> reached);

    std::vector<Ref<MovingLuggage>> movingLuggages;
    int spawnTimeDelay = 0;
    bool shiftRunning = false;
    bool stationBroken = false;
    bool shouldUpdate = false;  // it brings luggage of its own
};
