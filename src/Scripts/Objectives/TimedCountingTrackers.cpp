/*
 * Two trackers that count events against the level's clock. Each sets up its listeners in
 * InitInternal and keeps a list of moments at which an entry grows too old. LotOfServices runs a
 * routine that takes expired services off the count again, while QuickUseTracker has no routine
 * and clears old entries only when a product arrives or is served.
 */
#include "Scripts/Objectives/TimedCountingTrackers.h"

#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Objectives/DataObjective.h"
#include "Scripts/Products/InventorySlot.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/Service.h"

ENGINE_REGISTER(LotOfServices);
ENGINE_REGISTER(QuickUseTracker);

void LotOfServices::Describe(Schema<LotOfServices>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>()
        .Field("servicesToPerform", &LotOfServices::servicesToPerform)
        .Field("duration", &LotOfServices::duration);
}

void LotOfServices::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    deathTimes.clear();
    {
        auto events = Listen();
        events->customerFinishedWork.AddListener([this](Ref<Customer> customer) {
            // An empty order list has no current order to ask for below.
            if (!customer || customer->Parameters().orderList.empty()) return;
            const AssetPtr<Service>& service = customer->currentOrder().service;
            if (!service || service->IsAutomatic || !ListedOrAny(servicesToPerform, service)) return;
            // A service finished at 20000 with a duration of 15000 is stored as 35000 and counts
            // through that moment, since Expire drops it only once the time is later. It is stored
            // before Count, so that listeners find the list and the count in step.
            deathTimes.push_back(LevelScheduler::levelTime() + duration);
            Count(1);
        });
    }
    // A routine left from an earlier start is stopped first, or two would work through the same
    // list.
    expiry.Stop();
    expiry = owner->StartRoutine(Expire());
}

void LotOfServices::ShutDown() {
    StopListening();
    expiry.Stop();
}

Routine LotOfServices::Expire() {
    while (true) {
        co_await NextFrame();
        // Each count is heard by others, who may finish a service meanwhile: nothing is held across it.
        for (auto i = std::ssize(deathTimes) - 1; i >= 0; --i) {
            // The index is tested again because a listener called by Count may have shortened the
            // list. Walking from the back keeps the entries still to visit in place when one is
            // erased.
            if (i >= std::ssize(deathTimes) || deathTimes[i] >= LevelScheduler::levelTime()) continue;
            deathTimes.erase(deathTimes.begin() + i);
            Count(-1);
        }
    }
}

void QuickUseTracker::Describe(Schema<QuickUseTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>()
        .Field("productList", &QuickUseTracker::productList)
        .Field("delay", &QuickUseTracker::delay);
}

void QuickUseTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    uses.clear();
    auto events = Listen();
    events->productAddedToInventory.AddListener([this](const std::shared_ptr<InventorySlot>& slot) {
        if (!slot || !ListedOrAny(productList, slot->product())) return;
        // The list is checked only on arrival; an unlisted product never enters uses and so cannot
        // match when served.
        uses.push_back({slot->product(), LevelScheduler::levelTime() + delay});
        DropOutdatedUses();
    });
    events->productServed.AddListener([this](const IntAndCustomer& served) {
        if (!served.customer || served.customer->Parameters().orderList.empty()) return;
        const AssetPtr<Product> product = ProductRequest::ProductOf(served.customer->currentOrder().service);
        if (!product) return;
        // Entries may have aged since the last arrival, so they are cleared before the search.
        // With a delay of 5000, a product that arrived at 10000 still counts at 15000 but not at
        // 15001.
        DropOutdatedUses();
        // The newest matching arrival is used up, and only that one, so two servings of a product
        // need two arrivals to count twice.
        for (auto i = std::ssize(uses) - 1; i >= 0; --i) {
            if (uses[i].product != product) continue;
            uses.erase(uses.begin() + i);
            return Count(1);
        }
    });
}

void QuickUseTracker::DropOutdatedUses() {
    std::erase_if(uses, [now = LevelScheduler::levelTime()](const Use& use) { return use.useBefore < now; });
}
