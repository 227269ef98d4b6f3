/*
 * The mood is tested without running frames: At sets the level time by hand, makes a single update
 * and returns the mood as text, such as "1.75/5" for the hearts left and the size of the bar. Each
 * test thereby decides exactly which moments the mood gets to see.
 */
#include <limits>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/CustomerMood.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Support/GameTest.h"

namespace {

using Source = CustomerMood::MoodSource;
using testing::ElementsAre;

class MoodTest : public GameTest {
protected:
    MoodTest() { Record({"moodIncreased", "moodDecreased", "customerBecomesGolden"}); }

    std::string At(int time) {
        LevelScheduler::SetLevelTime(time);
        mood.UpdateMood();
        return mood.ToString();
    }

    CustomerMood& mood = GameObject::Create("Passenger").AddComponent<CustomerMood>();
};

TEST_F(MoodTest, LosesAHeartAfterEachGraceAndDrainUntilItDies) {
    mood.InitWithHeartsAndCustomer(2, 5, nullptr);
    mood.SetStateToBeforeMoodDropping(1000, 4000);
    // Each heart has 1000 of grace and then 4000 of drain. At 2000 a quarter of the drain is over,
    // so 1.75; at 5000 the heart is gone and a new grace runs to 6000; at 9000 three quarters of
    // the next heart are gone.
    const std::pair<int, std::string> timeline[] = {
        {999, "2.00/5"},  {1000, "2.00/5"}, {2000, "1.75/5"}, {5000, "1.00/5"},
        {5500, "1.00/5"}, {6000, "1.00/5"}, {9000, "0.25/5"},
    };
    for (const auto& [time, expected] : timeline) EXPECT_EQ(At(time), expected) << time;
    EXPECT_EQ(mood.GetTotalHearts(), 1);

    EXPECT_EQ(At(10000), "Dead");
    mood.IncreaseMood(Source::Hero, 1);
    mood.RefillCurrentHeart();
    EXPECT_EQ(mood.GetTotalHearts(), 0);
    EXPECT_THAT(heard, ElementsAre("moodDecreased", "moodDecreased"));
}

TEST_F(MoodTest, AGainIsAnnouncedBeforehandAndDoesNotRestartTheDrain) {
    mood.InitWithHeartsAndCustomer(2, 5, nullptr);
    mood.SetStateToBeforeMoodDropping(0, 4000);
    EXPECT_EQ(At(60000), "2.00/5") << "one update makes one transition";
    // The drain counts from the update that began it, at 60000, so 2000 of 4000 takes half a
    // heart.
    EXPECT_EQ(At(62000), "1.50/5");

    std::pair<int, Source> announced;
    Kvo::GameEventSystem::Events().moodIncreased.AddListener(
        [&] { announced = {mood.GetNumberOfFullHearts(), mood.MoodChangeSource}; }, &mood);
    mood.IncreaseMood(Source::MiniGame, 3);
    // The listener still sees one full heart of the 1.50. Afterwards the old drain runs on: 1.25
    // left at 63000, plus 3, is 4.25.
    EXPECT_EQ(announced, std::pair(1, Source::MiniGame));
    EXPECT_EQ(At(63000), "4.25/5");
}

TEST_F(MoodTest, AFullBarIsGoldenForGoodAndPaysOneHeartMore) {
    mood.InitWithHeartsAndCustomer(4, 5, nullptr);
    mood.IncreaseMood(Source::Station, 7);
    mood.SetStateToBeforeMoodDropping(0, 0);
    mood.FreezeMood();
    EXPECT_EQ(At(1000), "Golden");
    // The gain of 7 stops at the bar's 5, and being golden adds one.
    EXPECT_EQ(mood.GetTotalHearts(), 6);
    EXPECT_THAT(heard, ElementsAre("moodIncreased", "customerBecomesGolden"));
}

TEST_F(MoodTest, TheLongestDrainNeverEnds) {
    mood.InitWithHeartsAndCustomer(1, 5, nullptr);
    mood.SetStateToBeforeMoodDropping(0, std::numeric_limits<int>::max());
    At(1000);
    EXPECT_EQ(At(600'000), "1.00/5");
}

}  // namespace
