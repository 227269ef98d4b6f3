#pragma once

#include "Scripts/Objectives/DataObjective.h"
#include "Scripts/Objectives/ObjectiveGauge.h"
#include "Support/SmallFloorTest.h"

/// The bare floor, with a data objective named Goal among the level's objectives, and its gauge.
class ObjectiveTest : public SmallFloorTest {
protected:
    /// Starts the shift with a goal of these fields, which name its tracker, and whatever else is given.
    Ref<DataObjective> Open(std::string_view goalFields, std::string_view more = "") {
        SmallFloorTest::Open(fmt::format(R"(
            - LevelCustomerList:
            - name: Goal
              position: [0, 6]
              DataObjective: {{ gauge: Objectives/Gauge, {} }}
            {})",
                                         goalFields, more));
        return FindObject("Goal")->GetComponent<DataObjective>();
    }

    /// The progress that the gauge shows, from 0 to 1.
    static float Shown(const DataObjective& goal) {
        const ObjectiveGauge& gauge = *goal.gauge;
        const float empty = 1 - gauge.maxFillAmount;
        return (gauge.progressImage->FillAmount() - empty) / (gauge.maxFillAmount - empty);
    }

    /// What the goal announced, in order: "progress" or "ended".
    void Follow(const Ref<DataObjective>& goal) {
        Events().objectiveProgress.AddListener([this] { told.push_back("progress"); }, goal.Get());
        Events().objectiveEnded.AddListener([this] { told.push_back("ended"); }, goal.Get());
    }

    std::vector<std::string> told;
};
