/*
 * Plays a check-in level whose design data carries an added objective, from entering the level to
 * the result on the gauge. Both YAML files have to be written before EnterLevel loads them. The
 * test then follows the objective from its popped gauge, through its end, to the score.
 */
#include "Framework/PopupManager/PopupManager.h"
#include "Scripts/Objectives/DataObjective.h"
#include "Scripts/Objectives/ObjectiveGauge.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Support/GameTest.h"

namespace {

using LevelObjectiveTest = GameTest;

// The first check-in shift, with an objective added where designers put them.
TEST_F(LevelObjectiveTest, ADataObjectiveInALevelStartsWithTheShiftAndEndsWithItsGauge) {
    // The service lasts 60 s against the tracker's 3, so standing still ends the objective and not
    // the finish of the level.
    Write("Locations/CheckIn/Levels/CheckIn_01.yaml", R"(
        extends: Levels/Shift
        displayName: Level_CheckIn_01
        levelNumber: 1
        serviceDuration: 60000
        objectiveDescription: Objective_StandStill)");
    Write("Locations/CheckIn/Levels/CheckIn_01.scene.yaml", R"(
        - template: Levels/LevelDesign
          LevelCustomerList: { customerList: [{ at: 20, hearts: 3, orders: [Desk] }] }
          children:
            - name: Objectives
              children:
                - name: StandStill
                  DataObjective:
                    gauge: Objectives/Gauge
                    descriptionSprite: Objectives/Icons/Art/dontMove
                    tracker: { type: DontMoveTracker, timeOut: 3000 }
                    playSoundOnProgress: false
                    successMessage: GUI_Objective_Success)");
    EnterLevel("CheckIn_01");
    const DataObjective& objective = Get<DataObjective>("_____LD/Objectives/StandStill");
    const Ref<ObjectiveGauge> gauge = Kvo::PopupManager::GetFromStack<ObjectiveGauge>();
    ASSERT_TRUE(gauge);
    EXPECT_EQ(objective.gauge, gauge);
    EXPECT_EQ(gauge->objectiveDescription->text, "Catch your breath: stand still for 3 seconds");
    EXPECT_FALSE(objective.IsFinished);

    StepUntilEvent("objectiveEnded", 5);
    EXPECT_TRUE(objective.IsSuccessfull);
    // Nothing else has paid by then, so the whole score is the objective's reward.
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), objective.scoreForObjective);
    StepSeconds(1);
    EXPECT_TRUE(gauge->resultImage->IsEnabled());
}

}  // namespace
