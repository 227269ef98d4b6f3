/*
 * Checks the top bar on the small floor: when points reach the score, how far the bar fills, and
 * when the pause button answers. The tests act through the bar's own methods or by raising game
 * events, then read the score, the fill's width or the recorded events.
 */
#include "Scripts/Characters/Customer/States/CheckoutStates.h"
#include "Scripts/GameBar/GameBarUI.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;

class TopBarTest : public SmallFloorTest {
protected:
    static GameBarUI& Bar() { return Get<GameBarUI>("TopBar"); }
    static ScoreBar_UI& Score() { return *Bar().GetScoreBar(); }
    // The full bar is 440 wide, so a fill of 154 reads as 0.35.
    static float Filled() { return Score().GetFillRectangle()->GetRect().Size().x / 440; }

    // Counts the events from this one press. The caller must have recorded pauseClicked first, or
    // the answer is 0 whatever the bar does.
    int PausesAsked() {
        heard.clear();
        Bar().OnPauseButtonPressed();
        return static_cast<int>(heard.size());
    }
};

TEST_F(TopBarTest, PointsArriveOnlyWhenTheHeartsLandAndTheBarFillsAfterThem) {
    Open();
    const Ref<Customer> customer = Seat("at: 1, hearts: 2, orders: [Desk]");
    Send(customer, "Desk");
    Serve(customer, "Desk");
    StepUntilState<CustomerCheckoutState>(customer);
    Record({"customerHeartCheckedout", "checkoutHeartReachedScore"});
    const int before = ScoreSystem::Instance()->GetScore();
    TapOn("Checkout");
    StepUntilEvent("customerHeartCheckedout");
    EXPECT_EQ(ScoreSystem::Instance()->GetScore(), before);
    StepUntilEvent("checkoutHeartReachedScore");
    EXPECT_GT(ScoreSystem::Instance()->GetScore(), before);
    EXPECT_EQ(heard.front(), "customerHeartCheckedout");

    StepSeconds(4);
    EXPECT_EQ(Score().GetScoreText(), ScoreSystem::ScoreToString(ScoreSystem::Instance()->GetScore()));
    EXPECT_GT(Filled(), 0);
}

TEST_F(TopBarTest, ThePlayerMayPauseOnlyWhileTheShiftRunsOutsideMiniGames) {
    Open();
    Record({"pauseClicked"});
    EXPECT_EQ(PausesAsked(), 1);
    Events().aboutToOpenMinigame.Invoke({});
    EXPECT_EQ(PausesAsked(), 0);
    Events().miniGameClosed.Invoke({});
    EXPECT_EQ(PausesAsked(), 1);

    // The order matters: the shift ends while the mini-game is open, so its closing comes last and
    // could wrongly allow pausing again.
    Events().aboutToOpenMinigame.Invoke({});
    Events().endOfShift.Invoke();
    Events().miniGameClosed.Invoke({});
    EXPECT_EQ(PausesAsked(), 0) << "a mini-game that ends after the shift gives no pause back";
}

TEST_F(TopBarTest, AFullBarStillShowsTheWholeScore) {
    Open();
    ScoreBar_UI& score = Score();
    // A negative score is held at an empty bar, and 900 fills no more than 400 does.
    for (const auto& [points, fill] :
         {std::pair{-5, 0.f}, {100, 0.35f}, {200, 0.65f}, {400, 1.f}, {900, 1.f}}) {
        score.SetForScore(points);
        EXPECT_NEAR(Filled(), fill, 0.01f) << points;
    }
    // Empties the bar first, so the fill seen afterwards is the animation's work.
    score.SetForScore(0);
    score.AnimateForScore(650);
    StepSeconds(5);
    EXPECT_NEAR(Filled(), 1, 0.01f);
    EXPECT_EQ(score.GetScoreText(), "650");
}

TEST_F(TopBarTest, AChallengeMarksItsScoreWithDiamondsInPlaceOfStars) {
    // Written before Open so that the level starts as a challenge.
    Write("A1.yaml",
          "{ type: LevelBalancing, showShop: false, serviceDuration: 9000000, isChallenge: true }");
    Open();
    Score().SetForScore(150);
    // Without inactive objects in the search, a hidden marker counts as not found.
    for (const std::string_view marker : {"Star1", "Star2"}) EXPECT_FALSE(FindObject(marker)) << marker;
    EXPECT_TRUE(FindObject("Diamond1/Lit"));
    EXPECT_EQ(Get<Image>("Diamond1/Lit").sprite->Name(), "diamondLit");
    EXPECT_FALSE(FindObject("Diamond2/Lit"));
    EXPECT_TRUE(FindObject("Diamond2"));
}

}  // namespace
