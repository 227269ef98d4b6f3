/*
 * Checks how taps on ingredient buttons are matched to recipes, and what becomes of stock and tray
 * slots when a dish is finished, dropped or refused. Two views of the state are compared
 * throughout: the prediction, which changes as soon as a button is tapped, and the real stock and
 * tray, which change when the heroine gets there. Tests therefore check once after TapOn and again
 * after LetHerFinish.
 */
#include "KitchenTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

/// The ingredients X, Y and Z, water, and a crate for Y.
class RecipeTest : public KitchenTest {
protected:
    // Each character of steps names one button, so "XY" gives the steps /X and /Y. The trailing
    // comma lets several results be joined with + into one list. The text built so far is passed
    // as an argument, not as the format, so its braces survive.
    static std::string Recipe(std::string_view steps, std::string_view product) {
        std::string text = "{ steps: [";
        for (const char step : steps)
            text += fmt::format("{{ button: /{}, balloonSprite: Locations/CheckIn/Art/Icons/seat }}, ", step);
        return fmt::format("{}], lootResult: {} }}, ", text, product);
    }

    // X and Y hold at most 5 and start with 3 unless told otherwise; Z keeps no stock. The crate
    // refills Y only.
    void Open(const std::string& recipes, int stockOfX = 3, int stockOfY = 3, std::string_view tuning = "") {
        OpenKitchen({{"X", "Item", "IngredientButton: { " + Stock(stockOfX, 5) + " }"},
                     {"Y", "Item", "IngredientButton: { " + Stock(stockOfY, 5) + " }"},
                     {"Z", "Item", "IngredientButton: {}"},
                     water,
                     {"Crate", "Restock", "RestockButton: { restock: { itemButtons: [/Y] } }"}},
                    recipes, tuning);
    }
};

TEST_F(RecipeTest, TapsChooseAmongRecipesThatShareAFirstStepAheadOfTheHeroine) {
    Open(Recipe("XY", "tea") + Recipe("XZY", "soup"));
    Record({"compoundFirstStep", "compoundStep", "compoundStepFinished", "heroMistake", "compoundCancelled"});
    TapOn({"X"});
    // An unfinished dish previews the balloon sprite of its steps. Once the Y tap completes the
    // tea, the same slot shows the tea's own icon, "passport".
    EXPECT_EQ(Tray().GetSlotAt(0)->GetPreviewSprite()->Name(), "seat");
    TapOn({"Y", "X", "Z", "Y"});
    EXPECT_EQ(OnTray(), "(tea) (soup)");
    EXPECT_EQ(Tray().GetSlotAt(0)->GetPreviewSprite()->Name(), "passport");
    // Both dishes use one X, so 3 - 2 = 1 is predicted before she has taken any.
    EXPECT_EQ(Get<ItemButton>("X").PredictedQuantity(), 1);

    LetHerFinish();
    EXPECT_EQ(OnTray(), "tea soup");
    EXPECT_EQ(StockOf("X"), 1);
    EXPECT_EQ(StockOf("Y"), 1);
    // Tea has two steps and gives a first and a finished event; soup has three and adds one in
    // between. No mistake or cancellation may appear.
    EXPECT_THAT(heard, ElementsAre("compoundFirstStep", "compoundStepFinished", "compoundFirstStep",
                                   "compoundStep", "compoundStepFinished"));
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RecipeTest, AWrongFirstIngredientIsAMistake) {
    Open(Recipe("XY", "tea"));
    Record({"heroMistake"});
    TapOn({"Y"});
    EXPECT_EQ(OnTray(), "");
    LetHerFinish();
    EXPECT_THAT(heard, ElementsAre("heroMistake"));
    EXPECT_EQ(StockOf("Y"), 3);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr(" not expecting ingredient ")));
}

TEST_F(RecipeTest, AHalfMadeDishWaitsUntilThePlayerTurnsElsewhereAndThenGoesBack) {
    Open(Recipe("XYZ", "soup"));
    Fetch({"X"});
    Fetch({"Y"});
    EXPECT_EQ(OnTray(), "(soup)");
    // The shelves start with 3 + 3 = 6 and one of each is in the dish. Tapping the water puts both
    // back, without waiting for her to walk there.
    EXPECT_EQ(StockOf("X") + StockOf("Y"), 4);

    TapOn({"Water"});
    EXPECT_EQ(OnTray(), "(water)");
    EXPECT_EQ(StockOf("X") + StockOf("Y"), 6);
}

TEST_F(RecipeTest, ANewDishAfterAHalfMadeOneThatSheHasCaughtUpWithDropsThatOne) {
    Open(Recipe("XYZ", "soup"));
    Fetch({"X", "Y"});
    Record({"compoundCancelled"});
    // Her queue is empty and the soup now needs Z, so this X starts a new dish. The old X and Y
    // return to the shelves, giving 3 each, and the new tap brings the prediction for X to 2.
    TapOn({"X"});
    EXPECT_THAT(heard, ElementsAre("compoundCancelled"));
    EXPECT_EQ(OnTray(), "(soup)");
    EXPECT_EQ(StockOf("X"), 3);
    EXPECT_EQ(StockOf("Y"), 3);
    EXPECT_EQ(Get<ItemButton>("X").PredictedQuantity(), 2);
}

TEST_F(RecipeTest, ATapElsewhereCancelsOnlyAnUnfinishedPrediction) {
    Open(Recipe("XY", "tea"));
    // The first water tap leaves the completed tea alone, while the second drops the dish that had
    // only its X. That X is given back, so 3 - 1 = 2 are predicted.
    TapOn({"X", "Y", "Water", "X", "Water"});
    EXPECT_EQ(OnTray(), "(tea) (water) (water)");
    EXPECT_EQ(Get<ItemButton>("X").PredictedQuantity(), 2);
    LetHerFinish();
    EXPECT_EQ(OnTray(), "tea water water");
}

TEST_F(RecipeTest, TheProductStaysWhenItsLastIngredientWasTappedOutOfStock) {
    Open(Recipe("XY", "tea"), 3, 0);
    // Y starts at 0, so the tea can only be made with what the crate brings before she reaches Y.
    Fetch({"Crate", "X", "Y"});
    EXPECT_EQ(OnTray(), "tea");
}

TEST_F(RecipeTest, AFullyTappedDishThatIsInterruptedFreesItsSlot) {
    Open(Recipe("XY", "tea"));
    // All the tea's taps are in, so a slot is reserved, but the crate comes between them in her
    // queue. On reaching it she drops the dish and X goes back to 3.
    TapOn({"X", "Crate", "Y"});
    EXPECT_EQ(OnTray(), "(tea)");
    LetHerFinish();
    EXPECT_EQ(OnTray(), "");
    EXPECT_EQ(StockOf("X"), 3);
    EXPECT_EQ(Get<ItemButton>("Y").PredictedQuantity(), StockOf("Y"));  // its tap was never worked
}

TEST_F(RecipeTest, ARestockThatLandsAheadOfTheHeroineKeepsBackWhatTheTapsBeforeItWillTake) {
    Open(Recipe("YX", "tea"), 3, 1);
    Record({"heroMistake"});
    TapOn({"Y", "X", "Crate", "Y", "X"});
    StepUntilEvent("restockCount");
    // The one Y on the shelf is already claimed by the second dish's tap, so the prediction is 1 -
    // 1 = 0. The rest of the test depends on this count, hence the assertion that stops it.
    ASSERT_EQ(StockOf("Y"), 1);
    EXPECT_EQ(Get<ItemButton>("Y").PredictedQuantity(), 0);

    TapOn({"Y"});  // the second dish takes the one that landed
    EXPECT_EQ(OnTray(), "tea (tea)");
    LetHerFinish();
    EXPECT_EQ(OnTray(), "tea tea");
    EXPECT_THAT(heard, ElementsAre("heroMistake"));  // at Y, which has none left
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(RecipeTest, ADishWhoseIngredientsHaveAllRunOutFreesItsSlot) {
    Open(Recipe("XY", "tea"), 1, 1);
    // The first round uses up the single X and Y, leaving the second with nothing to take. A
    // reservation left behind would show as "(tea)".
    Fetch({"X", "Y", "X", "Y"});
    EXPECT_EQ(OnTray(), "tea");
}

TEST_F(RecipeTest, ADishWithNoRoomOnTheTrayIsOneMistake) {
    Open(Recipe("XY", "tea"), 3, 3, "traySize: 1");
    Record({"heroMistake"});
    // The water takes the only slot. X and Y are both tapped for the refused dish, yet one mistake
    // is expected and X stays at 3.
    Fetch({"Water", "X", "Y"});
    EXPECT_THAT(heard, ElementsAre("heroMistake"));
    EXPECT_EQ(OnTray(), "water");
    EXPECT_EQ(StockOf("X"), 3);
    EXPECT_THAT(TakeWarnings(), Not(IsEmpty()));  // the mistake is logged
}

TEST_F(RecipeTest, TappingOnPastAShorterRecipeMakesTheLongerAndLeavesNoReservation) {
    Open(Recipe("XYZ", "soup") + Recipe("XY", "tea"));
    TapOn({"X", "Y", "Z"});
    EXPECT_EQ(OnTray(), "(tea)");  // the slot went to the tray with the second tap
    LetHerFinish();
    EXPECT_EQ(OnTray(), "soup");
}

}  // namespace
