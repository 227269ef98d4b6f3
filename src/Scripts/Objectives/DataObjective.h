#pragma once

#include <memory>

#include "Scripts/Objectives/BaseObjective.h"
#include "Scripts/Objectives/DataObjectiveTracker.h"

/// An objective whose rule is a tracker: it starts the tracker with the shift, or after its delay, and
/// the tracker does the rest. The tracker it runs is its own copy of the one in the data.
class DataObjective : public BaseObjective {
public:
    static void Describe(Schema<DataObjective>& schema);

    int MaxCount() const override { return tracker ? tracker->MaxCount() : 0; }
    void Initialize() override;
    void SanityCheck() override;

    /// The copy that runs; none before the objective has started.
    const std::shared_ptr<DataObjectiveTracker>& RunningTracker() const { return running; }

    int delayBeforeStart = 0;  // ms of scaled time after the start of the shift
    AssetPtr<DataObjectiveTracker> tracker;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStartOfShift();
    Routine InitializeAfterDelay();

    std::shared_ptr<DataObjectiveTracker> running;
};
