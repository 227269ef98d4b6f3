#pragma once

#include <string>
#include <vector>

#include "Framework/Prelude.h"

class CustomerConstraint;
class Service;
class StationParameters;

/// One passenger of a level's timetable. Data may write it short, with the time in seconds:
///     { at: 4.5, hearts: 3, orders: [Desk, Scale/Weigh] }
struct CustomerParameters {
    /// A service, and the kind of station that it is asked at. Its short form is "Kind/Service", by the
    /// names of the two assets, or just "Kind" for the first service of that kind.
    struct Order {
        static void Describe(Schema<Order>& schema);

        int GetMaxMoodGain() const;

        AssetPtr<StationParameters> station;
        AssetPtr<Service> service;
    };

    static void Describe(Schema<CustomerParameters>& schema);

    int GetOrderCount() const { return static_cast<int>(orderList.size()); }

    /// Whether this is a request of someone who is there all shift, rather than an arrival.
    bool IsPersistant() const { return PersistantStationParameters() != nullptr; }
    AssetPtr<StationParameters> PersistantStationParameters() const;

    /// Among these two, which may be missing, and those of its services: all that have the highest priority.
    std::vector<AssetPtr<CustomerConstraint>> DecidingConstraints(AssetPtr<CustomerConstraint> ofLocation,
                                                                  AssetPtr<CustomerConstraint> ofLevel) const;

    std::string ToString() const;

    int time = 0;         // of arrival, in level ms
    int initialMood = 1;  // hearts, counting the one that is draining
    int maxMood = 5;
    std::vector<Order> orderList;
};

void Read(const DataNode& node, CustomerParameters::Order& order, const ReadContext& context);
void Read(const DataNode& node, CustomerParameters& parameters, const ReadContext& context);
