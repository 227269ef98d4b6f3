/*
 * Puts an oven button through its cooking cycle in a running level: dough is collected, baked into
 * a bun, then picked up, refused or left to decay. Each test opens a kitchen first, because the
 * oven and its cooker exist only once the scene is loaded. Taps queue work for the heroine,
 * stepping the game lets her and the oven carry it out, and the checks then read the tray text,
 * the recorded events and whether buttons are enabled. Later tests feed the oven from recipes or
 * send the finished batch to a shelf.
 */
#include "Engine/Rendering/SpriteRenderer.h"
#include "KitchenTest.h"
#include "Scripts/Products/SelfCookingItemButton.h"

using testing::ElementsAre;

namespace {

class CookingTest : public KitchenTest {
protected:
    static SelfCookingItemButton& Oven() { return Get<SelfCookingItemButton>("Oven"); }
    static bool IsOffered(std::string_view button) { return Get<Kvo::Pointable>(button).IsEnabled(); }

    // Waits on the oven rather than on the heroine, so on return the item is still inside and
    // nobody has been sent to fetch it.
    void Bake() {
        TapOn({"Dough"});
        StepUntil([] { return Oven().IsReady(); });
    }

    const Item dough{"Dough", "Cooker", "CookerButton: { cookingItem: dough }"};
    const Item oven{
        "Oven", "SelfCooker",
        "SelfCookingItemButton: { decays: true, cookingToLootItems: [{ cookingItem: dough, loot: bun }] }"};
};

TEST_F(CookingTest, WhatIsPickedUpInTimeGoesToTheTrayAndTheCookerReturns) {
    OpenKitchen({dough, oven});
    Record({"decay"});
    Fetch({"Dough"});
    StepUntilEvent("selfCookingStarted");
    // A tap on an oven that is still cooking must reserve nothing. The sprite is still the dough's
    // icon, "suitcase"; after the wait it is the bun's, "luggageTag".
    TapOn({"Oven"});
    EXPECT_EQ(OnTray(), "");
    EXPECT_FALSE(IsOffered("Dough"));
    EXPECT_EQ(Oven().GetSprite()->Name(), "suitcase");

    StepSeconds(2);
    EXPECT_EQ(Oven().GetSprite()->Name(), "luggageTag");
    TapOn({"Oven"});
    EXPECT_EQ(OnTray(), "(bun)");
    StepSeconds(6);
    EXPECT_EQ(OnTray(), "bun");
    // Recording began before the dough was fetched, so the empty list covers the bun's whole stay
    // in the oven.
    EXPECT_THAT(heard, ElementsAre());
    EXPECT_FALSE(IsOffered("Oven"));

    // The dough's button was disabled during the first batch, so a second bun also proves that it
    // came back.
    Bake();
    Fetch({"Oven"});
    EXPECT_EQ(OnTray(), "bun bun");
}

TEST_F(CookingTest, WhatIsLeftAloneDecays) {
    OpenKitchen({dough, oven});
    Record({"selfCookingStarted", "decay"});
    Bake();
    StepUntil([] { return Oven().IsDecayed(); });
    TapOn({"Oven"});
    StepUntilEvent("decay");
    // Only two event names are recorded, so entry 0 is the start and entry 1 the decay. The phases
    // add up to 6000, and a gap within 80 of that passes.
    EXPECT_NEAR(heardAt.at(1) - heardAt.at(0), 1500 + 3000 + 1500, 80);
    EXPECT_EQ(OnTray(), "");
    EXPECT_TRUE(IsOffered("Dough"));
    EXPECT_TRUE(Oven().CanCook());
}

TEST_F(CookingTest, APickUpThatIsRefusedAtTheTapCanBeTriedAgain) {
    OpenKitchen({dough, oven, water}, "", "traySize: 1");
    Fetch({"Water"});
    Bake();
    StepSeconds(2.5f);
    TapOn({"Oven"});
    // By now 2.5 + 2.5 = 5 seconds have passed since the oven was ready, with the refused tap
    // halfway, and the bun must still be there.
    StepSeconds(2.5f);
    EXPECT_TRUE(Oven().IsReady());

    // Frees the only slot; with the water still in it the next pick-up would be refused as well.
    Serve("water");
    Fetch({"Oven"});
    EXPECT_EQ(OnTray(), "bun");
}

TEST_F(CookingTest, APickUpThatIsRefusedOnArrivalStillDecays) {
    OpenKitchen({dough, oven}, "", "traySize: 1");
    Bake();
    TapOn({"Oven"});
    // The tap was accepted and holds the only slot. Dropping that reservation and filling the slot
    // with water moves the refusal to the moment she arrives.
    Tray().CancelAllReservations();
    Tray().GetSlotAt(0)->Fill(Resources::Load<Product>("water"));
    LetHerFinish();
    EXPECT_TRUE(Oven().IsReady());
    StepUntilEvent("decay", 5);
}

TEST_F(CookingTest, AnItemForABusyOvenIsLostButItsCookerReturns) {
    // The second dough copies kind and component from the first, so both cook the same item but
    // are separate buttons that can be enabled independently.
    OpenKitchen({dough, oven, {"MoreDough", dough.kind, dough.component}});
    Bake();
    Record({"heroMistake"});
    Fetch({"MoreDough"});
    EXPECT_THAT(heard, ElementsAre("heroMistake"));
    EXPECT_TRUE(IsOffered("MoreDough"));
    EXPECT_FALSE(IsOffered("Dough"));
}

TEST_F(CookingTest, ARecipeCooksWithoutHoldingASlotAndFailsWhileTheOvenIsBusy) {
    OpenKitchen({{"X", "Item", "IngredientButton: {}"}, {"Y", "Item", "IngredientButton: {}"}, oven},
                "{ steps: [{ button: /X }, { button: /Y }], resultType: cook, cookResult: dough }");
    Record({"selfCookingStarted", "heroMistake"});
    // Two full rounds of the recipe: the first starts the oven, the second finds it busy and
    // becomes the mistake. Neither shows on the tray, as a cooked result reserves no slot.
    TapOn({"X", "Y", "X", "Y"});
    EXPECT_EQ(OnTray(), "");
    LetHerFinish();
    EXPECT_THAT(heard, ElementsAre("selfCookingStarted", "heroMistake"));
    Fetch({"Oven"});
    EXPECT_EQ(OnTray(), "bun");
}

TEST_F(CookingTest, RecipesThatShareAFirstStepMakeDishesForTheTrayAndForTheOvenInTurn) {
    const auto ingredient = [](std::string name) {
        return Item{std::move(name), "Item", "IngredientButton: {}"};
    };
    OpenKitchen({ingredient("X"), ingredient("Y"), ingredient("Z"), ingredient("W"), ingredient("V"), oven},
                "{ steps: [{ button: /X }, { button: /Y }], lootResult: tea },"
                "{ steps: [{ button: /X }, { button: /Z }, { button: /W }], lootResult: soup },"
                "{ steps: [{ button: /X }, { button: /V }], resultType: cook, cookResult: dough }");
    // The taps split into X Y for tea, X Z W for soup and X V for the oven. X fits all three
    // recipes, so the tap after it decides; only the first two dishes reserve slots.
    TapOn({"X", "Y", "X", "Z", "W", "X", "V"});
    EXPECT_EQ(OnTray(), "(tea) (soup)");
    LetHerFinish();
    EXPECT_EQ(OnTray(), "tea soup");
    StepUntil([] { return Oven().IsReady(); });
    Fetch({"Oven"});
    EXPECT_EQ(OnTray(), "tea soup bun");
}

TEST_F(CookingTest, ABatchRestocksAShelf) {
    OpenKitchen(
        {dough,
         {"Oven", "SelfCooker",
          "SelfCookingItemButton: { resultType: restock, selfCookingDuration: 0, cookingToRestockItems: "
          "[{ cookingItem: dough, restock: { itemButtons: [/Buns], quantity: 3 } }] }"},
         {"Buns", "Item", "ProductButton: { loot: bun, " + Stock(0, 4) + " }"}});
    Bake();
    Fetch({"Oven"});
    // The heroine being done is not enough, since the stock is counted when the buns land. The
    // shelf then goes from 0 to 3, below its maximum of 4, and the tray gets nothing.
    StepUntilEvent("restockCount");
    EXPECT_EQ(StockOf("Buns"), 3);
    EXPECT_EQ(OnTray(), "");
    EXPECT_TRUE(IsOffered("Dough"));
}

}  // namespace
