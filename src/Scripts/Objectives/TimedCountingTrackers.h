#pragma once

#include <vector>

#include "Scripts/Objectives/DataObjectiveTracker.h"

class Product;
class Service;

/// Counts services finished, each for `duration` only: it succeeds once `maxCount` of them are finished
/// within that time of each other. Its progress falls again as they expire.
class LotOfServices : public CountingDataObjectiveTracker {
public:
    static void Describe(Schema<LotOfServices>& schema);
    void InitInternal() override;
    void ShutDown() override;

    std::vector<AssetPtr<Service>> servicesToPerform;  // none: every service that is not automatic
    int duration = 15000;                              // level ms

private:
    Routine Expire();

    RoutineHandle expiry;
    std::vector<int> deathTimes;  // level ms
};

/// Counts products served within `delay` of reaching the tray.
class QuickUseTracker : public CountingDataObjectiveTracker {
public:
    struct Use {
        AssetPtr<Product> product;
        int useBefore = 0;  // level ms
    };

    static void Describe(Schema<QuickUseTracker>& schema);
    void InitInternal() override;

    std::vector<AssetPtr<Product>> productList;  // none: every product
    int delay = 5000;                            // level ms

private:
    void DropOutdatedUses();

    std::vector<Use> uses;
};
