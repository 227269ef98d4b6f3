/*
 * Turns events of play into steps towards a target. Most of these trackers filter an event in a
 * listener and hand what passes to Count, which keeps the total, reports the share and ends the
 * objective at maxCount; the star tracker instead compares the score with the level's thresholds
 * and calls End itself. Each InitInternal calls the base one first, so the count is back at 0
 * before a new event can add to it. The listeners capture this, so they must be gone before the
 * tracker is; ShutDown removes them.
 */
#include "Scripts/Objectives/CountingTrackers.h"

#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Products/InventorySlot.h"
#include "Scripts/Products/ItemButton.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/Service.h"
#include "Scripts/Stations/ServiceResult.h"
#include "Scripts/Stations/Station.h"
#include "Scripts/Stations/StationParameters.h"

ENGINE_REGISTER(ComboServiceTracker);
ENGINE_REGISTER(GoldHeartsTracker);
ENGINE_REGISTER(PrepareAProductTracker);
ENGINE_REGISTER(QuickServiceTracker);
ENGINE_REGISTER(RefillTracker);
ENGINE_REGISTER(ReachXStarsTracker);

void ComboServiceTracker::Describe(Schema<ComboServiceTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>().Field("stations", &ComboServiceTracker::stations);
}

void ComboServiceTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto events = Listen();
    events->productServed.AddListener([this](const IntAndCustomer& served) {
        // Combo values of 1, 2 and 3 give two steps, since a chain starts to count at 2.
        if (served.serviceChainCombo < 2 || !served.customer) return;
        const Ref<Station> station = served.customer->currentStation();
        // A list needs a station to compare. Without this check, the null passed below would match
        // an empty entry of the list.
        if (!stations.empty() && !station) return;
        if (ListedOrAny(stations, station ? station->parameters : nullptr)) Count(1);
    });
}

void GoldHeartsTracker::Describe(Schema<GoldHeartsTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>();
}

void GoldHeartsTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto events = Listen();
    events->customerCheckout.AddListener([this](Ref<Customer> customer) {
        if (customer && customer->mood && customer->mood->IsGolden()) Count(1);
    });
}

void PrepareAProductTracker::Describe(Schema<PrepareAProductTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>().Field("products", &PrepareAProductTracker::products);
}

void PrepareAProductTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto events = Listen();
    events->productAddedToInventory.AddListener([this](const std::shared_ptr<InventorySlot>& slot) {
        if (slot && ListedOrAny(products, slot->product())) Count(1);
    });
}

void QuickServiceTracker::Describe(Schema<QuickServiceTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>()
        .Field("services", &QuickServiceTracker::services)
        .Field("stations", &QuickServiceTracker::stations);
}

void QuickServiceTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto events = Listen();
    events->quickService.AddListener([this](Ref<Customer> customer) {
        if (!customer || customer->Parameters().orderList.empty()) return;
        const Customer::Order& order = customer->currentOrder();
        if (ListedOrAny(services, order.service) && ListedOrAny(stations, order.station)) Count(1);
    });
}

void RefillTracker::Describe(Schema<RefillTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>().Field("buttonNames", &RefillTracker::buttonNames);
}

void RefillTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    auto events = Listen();
    events->restock.AddListener([this](const Restock& restock) {
        int add = 0;
        if (buttonNames.empty()) {
            // Room is not looked at here: 3 units on 2 buttons count as 6.
            add = restock.quantity * static_cast<int>(restock.itemButtons.size());
        } else {
            for (const Ref<ItemButton>& button : restock.itemButtons) {
                // For a restock of 3, a button that holds 4 of 5 adds min(3, 1) = 1, and a full
                // one adds 0.
                if (button && std::ranges::find(buttonNames, button->Name()) != buttonNames.end())
                    add += std::min(restock.quantity, button->maxQuantity - button->CurrentQuantity());
            }
        }
        // Count(0) would still report progress, with its sound and the next sequential event.
        if (add > 0) Count(add);
    });
}

void ReachXStarsTracker::Describe(Schema<ReachXStarsTracker>& schema) {
    schema.Inherit<CountingDataObjectiveTracker>();
}

void ReachXStarsTracker::InitInternal() {
    CountingDataObjectiveTracker::InitInternal();
    level = LevelScheduler::RunningLevel();
    // Stars are numbered from 1 and thresholds from 0, so a maxCount of 3 looks for index 2.
    wantedIndex = maxCount - 1;
    auto events = Listen();
    events->scoreChanged.AddListener([this](int score) { OnScoreChanged(score); });
}

void ReachXStarsTracker::OnScoreChanged(int newScore) {
    if (!level) return;
    const std::vector<int>& thresholds = level->starScore;
    // Stops at the first threshold not reached. With 100, 200 and 300, a wanted index of 1 and a
    // score of 250, it passes index 0 and ends at index 1. A level with too few thresholds never
    // ends the objective here.
    for (int i = 0; i < std::ssize(thresholds) && newScore >= thresholds[i]; ++i) {
        if (i == wantedIndex) return End(true);
    }
}
