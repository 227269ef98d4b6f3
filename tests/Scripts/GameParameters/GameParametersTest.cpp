#include "Scripts/GameParameters/GameParameters.h"
#include "Support/EngineTest.h"

namespace {

class GameParametersTest : public EngineTest {
protected:
    GameParametersTest() : EngineTest({Built("data")}) {}
};

TEST_F(GameParametersTest, TheLastEntryOfAComboListServesForLongerCombos) {
    Write("Parameters/GameParameters.yaml", R"(
type: GameParameters
checkoutComboScore: [10, 20, 30]
checkoutComboText: [GUI_Global_Yes, GUI_Global_No]
serviceChainComboScore: [1, 2, 3])");
    const GameParameters& parameters = GameParameters::Get();

    const std::array<int, 3> cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 10, 2}, {4, 30, 3}, {9, 30, 3}};
    for (const auto& [combo, checkout, chain] : cases) {
        EXPECT_EQ(parameters.ScoreForCheckoutCombo(combo), checkout) << combo;
        EXPECT_EQ(parameters.ScoreForServiceChainCombo(combo), chain) << combo;
    }
    EXPECT_EQ(parameters.TextForCheckoutCombo(1), "");
    EXPECT_EQ(parameters.TextForCheckoutCombo(2), "Yes");
    EXPECT_EQ(parameters.TextForCheckoutCombo(9), "No");
    EXPECT_EQ(parameters.TextForServiceChaiCombo(3), "");
    EXPECT_EQ(parameters.spriteForStock(-3), nullptr);
}

TEST_F(GameParametersTest, ListsAreHeldToTheirEndsWhateverTheCount) {
    Write("Parameters/GameParameters.yaml", R"(
type: GameParameters
checkoutComboStartsOnClient: -2
checkoutComboScore: [10, 20]
stockSprite: [Products/Stock/stock0, Products/Stock/stock1])");
    const GameParameters& parameters = GameParameters::Get();
    EXPECT_EQ(parameters.ScoreForCheckoutCombo(-3), 0);
    EXPECT_EQ(parameters.ScoreForCheckoutCombo(-2), 10);
    EXPECT_EQ(parameters.ScoreForCheckoutCombo(std::numeric_limits<int>::max()), 20);
    EXPECT_EQ(parameters.spriteForStock(std::numeric_limits<int>::min())->Name(), "stock0");
    EXPECT_EQ(parameters.spriteForStock(std::numeric_limits<int>::max())->Name(), "stock1");
}

TEST_F(GameParametersTest, AGestureWithoutATemplateIsNamedInTheError) {
    Write("Parameters/GameParameters.yaml",
          "{ type: GameParameters, templatesForGestureTypes: [{ type: GaugeTouch }] }");
    EXPECT_NO_THROW(GameParameters::GetTemplateForGesture(GestureType::GaugeTouch));
    EXPECT_THAT([] { GameParameters::GetTemplateForGesture(GestureType::LoopCircle); },
                testing::ThrowsMessage<std::runtime_error>("No prefab for gesture type found LoopCircle"));
}

TEST_F(GameParametersTest, TheGamesOwnLoadWithTheirTexts) {
    EXPECT_TRUE(GameParameters::Get().genericButtonClickedSFX);
    GameParameters::Get().GetSwapCustomerMessage();
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("not found"))));
}

}  // namespace
