/*
 * Checks how the game's parameters answer for combos, stock and gestures, and that the shipped
 * values are complete. Some tests write a small parameters file that takes the place of the built
 * one before they call Get, and so see just the lists they name. The others write nothing and read
 * the game's own data, looking for missing sounds and texts.
 */
#include <set>

#include "Scripts/GameParameters/GameParameters.h"
#include "Support/EngineTest.h"

namespace {

class GameParametersTest : public EngineTest {
protected:
    // Mounts the built game data, which supplies the parameters when a test writes no file of its
    // own.
    GameParametersTest() : EngineTest({Built("data")}) {}
};

TEST_F(GameParametersTest, TheLastEntryOfAComboListServesForLongerCombos) {
    Write("Parameters/GameParameters.yaml", R"(
type: GameParameters
checkoutComboScore: [10, 20, 30]
checkoutComboText: [GUI_Global_Yes, GUI_Global_No]
serviceChainComboScore: [1, 2, 3])");
    const GameParameters& parameters = GameParameters::Get();

    // Each row is the combo, its checkout score and its chain score. Checkout lists begin at a
    // combo of 2 here, so 2 takes the first entry, 4 the third, and 9 would be the eighth but is
    // held to the third. Chain lists begin at 1, so 3 already reaches the last entry.
    const std::array<int, 3> cases[] = {{0, 0, 0}, {1, 0, 1}, {2, 10, 2}, {4, 30, 3}, {9, 30, 3}};
    for (const auto& [combo, checkout, chain] : cases) {
        EXPECT_EQ(parameters.ScoreForCheckoutCombo(combo), checkout) << combo;
        EXPECT_EQ(parameters.ScoreForServiceChainCombo(combo), chain) << combo;
    }
    // Below the starting combo there is no text; from there on the entries are keys that come back
    // translated.
    EXPECT_EQ(parameters.TextForCheckoutCombo(1), "");
    EXPECT_EQ(parameters.TextForCheckoutCombo(2), "Yes");
    EXPECT_EQ(parameters.TextForCheckoutCombo(9), "No");
    // The file gives no chain texts and no stock sprites, so the answers are an empty text and a
    // null sprite, not an error.
    EXPECT_EQ(parameters.TextForServiceChaiCombo(3), "");
    EXPECT_EQ(parameters.spriteForStock(-3), nullptr);
}

// With the start at -2, a combo of -2 takes the first entry and -3 still scores nothing. For the
// largest int, taking away -2 would overflow, so the index must be limited without doing that sum
// in an int.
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
    // Stock has no such starting point: anything below zero shows the first sprite, anything past
    // the end the last.
    EXPECT_EQ(parameters.spriteForStock(std::numeric_limits<int>::min())->Name(), "stock0");
    EXPECT_EQ(parameters.spriteForStock(std::numeric_limits<int>::max())->Name(), "stock1");
}

TEST_F(GameParametersTest, AGestureWithoutATemplateIsNamedInTheError) {
    Write("Parameters/GameParameters.yaml",
          "{ type: GameParameters, templatesForGestureTypes: [{ type: GaugeTouch }] }");
    // An entry for the type is enough to avoid the exception, even though this one names no
    // template.
    EXPECT_NO_THROW(GameParameters::GetTemplateForGesture(GestureType::GaugeTouch));
    // LoopCircle has no entry at all. The whole message is matched, including the type's name.
    EXPECT_THAT([] { GameParameters::GetTemplateForGesture(GestureType::LoopCircle); },
                testing::ThrowsMessage<std::runtime_error>("No prefab for gesture type found LoopCircle"));
}

TEST_F(GameParametersTest, TheGamesOwnLoadWithTheirTexts) {
    EXPECT_TRUE(GameParameters::Get().genericButtonClickedSFX);
    // The returned text is dropped; the call is made for the warning that a missing text would
    // leave behind.
    GameParameters::Get().GetSwapCustomerMessage();
    // Other warnings are let through; just those containing "not found" fail the test.
    EXPECT_THAT(TakeWarnings(), testing::Not(testing::Contains(testing::HasSubstr("not found"))));
}

TEST_F(GameParametersTest, EveryMomentThatTheGameSoundsHasASound) {
    using Sound = AssetPtr<Kvo::SFX> GameParameters::*;
    // All but those of the shop and the achievements, which are not built yet.
    const std::pair<const char*, Sound> moments[] = {
        {"objective completed", &GameParameters::objectiveCompletedSFX},
        {"objective failed", &GameParameters::objectiveFailedSFX},
        {"objective progress", &GameParameters::objectiveProgressSFX},
        {"heart to the score", &GameParameters::heartFliesToGUISFX},
        {"bonus", &GameParameters::onBonusSFX},
        {"sent at once", &GameParameters::onQuickAssignSFX},
        {"swapped", &GameParameters::onSwapSFX},
        {"result objective", &GameParameters::resultObjectiveReached},
        {"compound pops", &GameParameters::compoundPopsSFX},
        {"compound merges", &GameParameters::compoundMergeSFX},
        {"onto the tray", &GameParameters::itemArrivedOnTraySFX},
        {"off the tray", &GameParameters::removeItemFromTraySFX},
        {"tray full", &GameParameters::trayFullSFX},
        {"mini-game won", &GameParameters::miniGameCompletedSFX},
        {"mini-game lost", &GameParameters::miniGameFailedSFX},
        {"mini-game right", &GameParameters::miniGameCorrectSFX},
        {"mini-game wrong", &GameParameters::miniGameIncorrectSFX},
        {"mouse out", &GameParameters::mousePopsSFX},
        {"mouse caught", &GameParameters::mouseCatchedSFX},
        {"gesture up", &GameParameters::simpleGamePopsSFX},
        {"gesture done", &GameParameters::simpleGameCompletedSFX},
        {"balloon", &GameParameters::customerBalloonPopUpSFX},
        {"golden", &GameParameters::customerBecomesGoldenSFX},
        {"heart gained", &GameParameters::customerMoodIncreasedSFX},
        {"heart lost", &GameParameters::customerMoodDecreasedSFX},
        {"arrival", &GameParameters::customerSpawnSFX},
        {"walks out angry", &GameParameters::customerLeavesAngrySFX},
        {"no such station", &GameParameters::sendStationErrorSFX},
        {"map stars", &GameParameters::mapFirstStarSFX},
        {"map stars", &GameParameters::mapSecondStarSFX},
        {"map stars", &GameParameters::mapThirdSFX},
        {"out of stock", &GameParameters::noStockSFX},
        {"product flies", &GameParameters::flyingProductSFX},
        {"button", &GameParameters::genericButtonClickedSFX},
        {"shift starts", &GameParameters::startOfServiceMusic},
    };
    // The table holds pointers to members, so one loop can read every listed field from this
    // single object and name the moment whose sound is missing.
    const GameParameters& parameters = GameParameters::Get();
    for (const auto& [moment, sound] : moments) EXPECT_TRUE(parameters.*sound) << moment;
    // A heart for being quick, points for sending at once, a swap and a finished gesture game each sound
    // their own.
    const std::set<const Kvo::SFX*> rewards{parameters.onBonusSFX.get(), parameters.onQuickAssignSFX.get(),
                                            parameters.onSwapSFX.get(),
                                            parameters.simpleGameCompletedSFX.get()};
    // The set is keyed by address, so two rewards sharing one sound would leave fewer than four
    // entries.
    EXPECT_EQ(rewards.size(), 4);
    // A run of two to five, and a star, each have their own.
    EXPECT_EQ(parameters.comboCheckoutSFX.size(), 4);
    EXPECT_EQ(parameters.comboCheckoutVoiceSFX.size(), 4);
    EXPECT_EQ(parameters.resultStarReached.size(), 3);
    EXPECT_EQ(parameters.resultVoices.size(), 3);
}

}  // namespace
