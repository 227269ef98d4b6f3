#pragma once

#include <string>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Levels/Location.h"

/// A page of the world map, drawn for one location. Its day buttons are its direct children, in the
/// order of the location's levels; the map gives them their levels when it wakes.
class WorldMapPage : public Kvo::KvoMono {
public:
    static void Describe(Schema<WorldMapPage>& schema);

    /// The catalogue's location of that name, if it has one with levels.
    AssetPtr<Location> FindLocation() const;

    /// Drops the legs of the route that lead past the last of so many days.
    void EndRouteAt(int dayCount);

    std::string locationName;

private:
    Ref<Transform> route;  // a leg to each day from the one before, in order
};
