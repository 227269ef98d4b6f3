/*
 * Checks how play turns into points and stars, and how results are stored and totalled. During a
 * level, game events raise the score held by the ScoreSystem instance, and entering another level
 * clears it. Results per level go through static calls into saved data, which must survive a
 * restart.
 */
#include "Framework/Saves/PlayerData.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Support/SmallGameTest.h"

namespace {

using ScoreSystemTest = SmallGameTest;

TEST_F(ScoreSystemTest, EventsAddUpToStarsUntilTheNextLevelLoads) {
    Write("Parameters/GameParameters.yaml", R"(
        type: GameParameters
        quickAssignPoints: 1
        heartPoints: 2
        swapCustomersPoints: 4
        checkoutComboScore: [8]
        serviceChainComboScore: [1000, 9])");
    StartShift();
    ScoreSystem& score = *ScoreSystem::Instance();
    Record({"scoreChanged"});
    Events().quickAssignHeartReachedScore.Invoke();
    Events().checkoutHeartReachedScore.Invoke();
    Events().customerSwap.Invoke({});
    Events().checkoutComboEvent.Invoke(2);
    // The entry of 1000 lies far above the expected total, so a chain of one that drew on it would
    // show at once.
    Events().productServed.Invoke({.serviceChainCombo = 1});
    Events().productServed.Invoke({.serviceChainCombo = 2});
    Events().moleFound.Invoke({});
    Events().mouseFound.Invoke({});
    score.IncreaseScore(-5);
    EXPECT_EQ(score.GetScore(), 99);
    // Nine calls, seven announcements: a call that leaves the score alone must stay silent.
    EXPECT_EQ(heard.size(), 7);
    EXPECT_TRUE(score.HasFoundMouse());

    // The score runs through 99, 100, 299, 300 and 1300. So the first star comes at exactly 100
    // and the third at exactly 300, and nothing comes beyond three.
    for (const auto& [more, stars] : {std::pair{0, 0}, {1, 1}, {199, 2}, {1, 3}, {1000, 3}}) {
        score.IncreaseScore(more);
        EXPECT_EQ(score.GetStarsReached(), stars) << score.GetScore();
    }

    ScoreSystem::CompleteObjective();
    EnterLevel("A2");
    EXPECT_EQ(score.GetScore(), 0);
    EXPECT_FALSE(score.HasFoundMouse() || score.HasCompletedObjective());
}

TEST_F(ScoreSystemTest, SavedResultsMakeTheTotalsAndOutlastARestart) {
    Record({"diamondsCountChanged"});
    ScoreSystem::SaveLevelResult(Level("A1"),
                                 {.bestScore = 250, .starsReached = 2, .objectiveCompleted = true});
    ScoreSystem::SaveLevelResult(Level("A2"), {.starsReached = 1});
    ScoreSystem::SaveLevelResult(Level("B1"), {.starsReached = 3, .objectiveCompleted = true});
    // Three results were saved but the count of diamonds changed twice, so a save that brings none
    // is not announced.
    EXPECT_EQ(heard.size(), 2);
    EXPECT_THROW(ScoreSystem::SaveLevelResult(std::make_shared<LevelBalancing>(), {}), std::invalid_argument);
    ScoreSystem::SpendDiamonds(5);
    ScoreSystem::ClearLevelData(Level("A2"));

    Restart();
    // The key is spelled out to pin the stored name; under a changed one, results already saved
    // would no longer be found.
    EXPECT_TRUE(Kvo::PlayerData::HasKey("A_A1_result"));
    EXPECT_EQ(ScoreSystem::GetLevelResult(Level("A1")).value().bestScore, 250);
    EXPECT_FALSE(ScoreSystem::HasLevelResult(Level("A2")) || ScoreSystem::GetLevelResult(Level("A2")));
    EXPECT_EQ(ScoreSystem::GetTotalStars(), 3);
    EXPECT_EQ(ScoreSystem::GetTotalDiamonds(), 4);
    // What is available is the total less what was spent, 4 - 5, and it isn't held at zero. The
    // spending has outlasted the restart as well.
    EXPECT_EQ(ScoreSystem::GetAvailableDiamonds(), -1);
}

// Groups after the first keep their leading zeros: 1034067 has the groups 1, 034 and 067.
TEST(ScoreTextTest, GroupsThousands) {
    EXPECT_EQ(ScoreSystem::ScoreToString(999), "999");
    EXPECT_EQ(ScoreSystem::ScoreToString(1000), "1,000");
    EXPECT_EQ(ScoreSystem::ScoreToString(1034067), "1,034,067");
}

}  // namespace
