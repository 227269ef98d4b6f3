#pragma once

#include <string>
#include <vector>

#include "Framework/Prelude.h"

/// One passenger of a level's timetable.
struct CustomerParameters {
    static void Describe(Schema<CustomerParameters>& schema);

    // TODO(floor): Order and orderList, with PersistantStationParameters; these two then read the orders.
    int GetOrderCount() const { return 0; }
    bool IsPersistant() const { return false; }

    std::string ToString() const;

    int time = 0;         // of arrival, in level ms
    int initialMood = 1;  // hearts, counting the one that is draining
    int maxMood = 5;
};
