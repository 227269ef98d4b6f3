#pragma once

#include <string_view>
#include <vector>

#include "Scripts/Stations/Service.h"

/// A kind of station: what it offers, and how patient passengers are there. Its name is its identity.
class StationParameters : public Asset {
public:
    static void Describe(Schema<StationParameters>& schema);

    int Count() const { return static_cast<int>(services.size()); }

    /// The last of that name; none if there is none.
    AssetPtr<Service> GetServiceByName(std::string_view serviceName) const;
    bool ContainsAny(const std::vector<AssetPtr<Service>>& list) const;

    std::vector<AssetPtr<Service>> services;
    AssetPtr<Sprite> balloonSprite;
    int beforeCustomerMoodDroppingDuration = 0;  // level ms until a heart begins to drain
    int customerMoodDroppingDuration = 0;        // level ms for one heart
    bool customerIsPersistant = false;           // its orders go to a passenger who stays all shift
};

/// By name, so that the copy that an upgrade makes is still of its kind. None equals only none.
inline bool operator==(const AssetPtr<StationParameters>& a, const AssetPtr<StationParameters>& b) {
    return a && b ? a->Name() == b->Name() : !a && !b;
}
