/*
 * Passes a tracker's progress and result on to the objective that owns it, and keeps the bounded
 * count behind the counting trackers.
 */
#include "Scripts/Objectives/DataObjectiveTracker.h"

#include "Scripts/Objectives/DataObjective.h"

void DataObjectiveTracker::Describe(Schema<DataObjectiveTracker>& /*schema*/) {}

void DataObjectiveTracker::Init(Ref<DataObjective> dataObjective) {
    owner = dataObjective;
    InitInternal();
}

void DataObjectiveTracker::End(bool success) {
    // Listening stops first, so events raised by the objective's end cannot reach this tracker.
    ShutDown();
    owner->End(success);
}

void DataObjectiveTracker::SetProgress(float progress) const {
    owner->SetProgress(progress);
}

void CountingDataObjectiveTracker::Describe(Schema<CountingDataObjectiveTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>().Field("maxCount", &CountingDataObjectiveTracker::maxCount);
}

void CountingDataObjectiveTracker::OnLoaded(const DataNode& source) {
    // Count divides by maxCount, which must therefore not be 0.
    if (maxCount < 1 && !source.IsNull()) source.Fail("maxCount must be at least 1");
}

void CountingDataObjectiveTracker::Count(int add) {
    count += add;
    // With a maxCount of 4, a count of 3 plus 2 is held at 4, and the share reported after End is
    // 1.
    if (count >= maxCount) {
        count = maxCount;
        End(true);
    }
    if (count < 0) count = 0;
    SetProgress(static_cast<float>(count) / static_cast<float>(maxCount));
}
