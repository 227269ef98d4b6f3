/*
 * Covers item buttons with limited stock, a tray with limited room, and the crates that refill
 * shelves. Taps reserve stock and slots ahead of time, and the heroine's arrival either turns a
 * reservation into a product or releases it. Tests therefore look at the state between tapping and
 * finishing as well as at the end. Some raise game events by hand to reach the tray without a
 * customer.
 */
#include "Engine/Rendering/SpriteRenderer.h"
#include "KitchenTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

class StockTest : public KitchenTest {
protected:
    static Item Tea(int initial, int most) {
        return {"Tea", "Item", "ProductButton: { loot: tea, " + Stock(initial, most) + " }"};
    }

    // The fields go into the restock block next to the target, so "quantity: 2" gives {
    // itemButtons: [/Tea], quantity: 2 }.
    static Item Crate(std::string_view fields) {
        return {"Crate", "Restock",
                fmt::format("RestockButton: {{ restock: {{ itemButtons: [/Tea], {} }} }}", fields)};
    }
};

TEST_F(StockTest, TapsReserveOnlyWhatWillBeInStock) {
    OpenKitchen({Tea(2, 2)});
    Record({"heroMistake"});
    // Two teas cover two taps and the third gets no reservation. The real stock stays at 2 until
    // she picks them up.
    TapOn({"Tea", "Tea", "Tea"});
    EXPECT_EQ(OnTray(), "(tea) (tea)");
    EXPECT_EQ(StockOf("Tea"), 2);

    LetHerFinish();
    EXPECT_EQ(OnTray(), "tea tea");
    EXPECT_THAT(heard, ElementsAre("heroMistake"));
    EXPECT_EQ(Get<SpriteRenderer>("Tea/Stock").sprite->Name(), "stock0");
    // The stock picture sits on a child of the button and has to be drawn in front of it to be
    // seen.
    EXPECT_GT(Get<SpriteRenderer>("Tea/Stock").SortingOrder(), Get<SpriteRenderer>("Tea").SortingOrder());
}

TEST_F(StockTest, SheIsHeardShruggingAtAMistake) {
    OpenKitchen({Tea(1, 1)});
    Record({"heroMistake"});
    TapOn({"Tea", "Tea"});
    StepUntil([&] { return !heard.empty(); });
    // The playing clips are read one step after the mistake is heard.
    Step();
    EXPECT_THAT(PlayingClips(), Contains("Shrug"));
}

TEST_F(StockTest, AFullTrayRefusesAndReleasesTheReservationsBeyondIt) {
    OpenKitchen({Tea(5, 5), water}, "", "traySize: 2");
    Record({"inventoryFull"});
    // Reservations may exceed the tray: three are accepted for two slots. The tea is refused on
    // arrival, its reservation goes and its stock is back at 5.
    TapOn({"Water", "Water", "Tea"});
    EXPECT_EQ(OnTray(), "(water) (water) (tea)");

    LetHerFinish();
    EXPECT_EQ(OnTray(), "water water");
    EXPECT_EQ(StockOf("Tea"), 5);
    EXPECT_THAT(heard, ElementsAre("inventoryFull"));
}

TEST_F(StockTest, ServingClosesTheTrayUpAndMakesRoomForAWaitingReservation) {
    OpenKitchen({Tea(5, 5), water}, "", "traySize: 2");
    Fetch({"Tea", "Water"});
    // Kept to recognise the slot itself later. Serving the tea empties it and moves it to the end,
    // so the water comes first and the waiting tea gets the second place.
    const Inventory::SlotPtr first = Tray().GetSlotAt(0);
    TapOn({"Tea"});
    Serve("tea");
    EXPECT_EQ(Tray().GetAllSlots().back(), first);

    LetHerFinish();
    EXPECT_EQ(OnTray(), "water tea");
    Serve("soup");
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Trying to delete a product that is not present in the Inventory (soup)."));
}

TEST_F(StockTest, AFullTrayReleasesOneRunOfReservations) {
    OpenKitchen({Tea(5, 5), water});
    TapOn({"Tea", "Tea", "Water", "Tea"});
    // Raised by hand for tea. The two neighbouring tea reservations at the front are released; the
    // water ends that run, so the tea behind it stays.
    Kvo::GameEventSystem::Events().inventoryFull.Invoke(Resources::Load<Product>("tea"));
    EXPECT_EQ(OnTray(), "(water) (tea)");
}

TEST_F(StockTest, ACrateHasNothingToDoForFullInactiveOrStocklessButtons) {
    // Tea is full at 5 of 5, the soup is switched off below, and the water has a maximum but no
    // hasStock. Once the soup is active again at 0 of 5, the crate has a button to fill.
    OpenKitchen({Tea(5, 5),
                 {"Soup", "Item", "ProductButton: { loot: soup, " + Stock(0, 5) + " }"},
                 {"Water", "Item", "ProductButton: { loot: water, maxQuantity: 5 }"},
                 {"Crate", "Restock", "RestockButton: { restock: { itemButtons: [/Tea, /Soup, /Water] } }"}});
    const Ref<GameObject> soup = FindObject("Soup");
    soup->SetActive(false);
    Record({"restock"});
    Fetch({"Crate"});
    EXPECT_THAT(heard, ElementsAre());

    soup->SetActive(true);
    Fetch({"Crate"});
    EXPECT_THAT(heard, ElementsAre("restock"));
}

TEST_F(StockTest, ACrateForeseesStockOnlyForTheButtonsThatItFills) {
    OpenKitchen({Tea(0, 4),
                 {"Soup", "Item", "ProductButton: { loot: soup, " + Stock(0, 4) + " }"},
                 Crate("quantity: 2")});
    TapOn({"Crate"});
    // The tap foresees one tea, although the crate's quantity is 2. Soup is not among the crate's
    // targets, so its prediction stays at 0.
    EXPECT_EQ(Get<ItemButton>("Tea").PredictedQuantity(), 1);
    EXPECT_EQ(Get<ItemButton>("Soup").PredictedQuantity(), 0);
    LetHerFinish();
    EXPECT_FALSE(Get<ItemButton>("Soup").WillBeAvailable());
}

TEST_F(StockTest, ARestockCountsOnceItHasLandedAndOnlyAsFarAsItFits) {
    OpenKitchen({Tea(4, 5), Crate("quantity: 3")});
    int reported = 0;
    Kvo::GameEventSystem::Events().restockCount.DirectAddListener(
        [&](const ItemButtonRestock& restock) { reported += restock.count; });
    TapOn({"Crate"});
    // This event comes before the goods land, so the stock is still 4. Of the 3 delivered only 5 -
    // 4 = 1 fits, and that is also the count reported.
    StepUntilEvent("restock");
    EXPECT_EQ(StockOf("Tea"), 4);

    StepSeconds(0.6f);
    EXPECT_EQ(StockOf("Tea"), 5);
    EXPECT_EQ(reported, 1);
    EXPECT_FALSE(FindObject("Flying to Tea"));
}

TEST_F(StockTest, ALoopingRestockGoesOnUntilFullOrUntilThereIsOtherWork) {
    OpenKitchen(
        {Tea(0, 4), water, Crate("loop: true")});  // far enough apart for the stock to get there first
    // The waiting tea tap ends the loop early: one tea lands, she takes it and the shelf is back
    // at 0. With nothing else queued, the second visit goes on to the maximum of 4.
    TapOn({"Crate", "Tea"});
    EXPECT_EQ(OnTray(), "(tea)");
    LetHerFinish();
    EXPECT_EQ(OnTray(), "tea");
    EXPECT_EQ(StockOf("Tea"), 0);

    Fetch({"Crate"});
    EXPECT_EQ(StockOf("Tea"), 4);
}

}  // namespace
