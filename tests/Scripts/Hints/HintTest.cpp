/*
 * Plays small levels in the test engine and checks which button the hint arrow points at, when it
 * appears and what makes it move on or hide. Each test opens a level, brings about a need by
 * fetching, tapping or seating a passenger, then steps time and reads the result through Pointed
 * and ArrowVisible. Both look at the one HintManager instance, so the order of taps and waits
 * decides what they see. Crates that restock, products, recipes, cookers and the floor's first
 * level are covered, along with the global option that switches hints off.
 */
#include "../Products/KitchenTest.h"
#include "Scripts/Characters/Customer/States/ServiceStates.h"
#include "Scripts/Hints/GameHints.h"
#include "Scripts/Hints/HintManager.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/InventorySlot.h"
#include "Scripts/Products/SelfCookingItemButton.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/GameButton.h"
#include "Support/SmallFloorTest.h"

namespace {

HintManager& Hints() {
    return *HintManager::Instance();
}

/// The button under the arrow, or "" while it is hidden.
std::string Pointed() {
    // An empty name has three causes: no hint is showing, there is no current hint, or the hint
    // has no button. Tests that must tell them apart read showingHint or CurrentHint themselves.
    if (!Hints().showingHint || !Hints().CurrentHint()) return "";
    const Ref<GameButton> button = Hints().CurrentHint()->GetGameButtonHint();
    return button ? button->Name() : "";
}

bool ArrowVisible() {
    // The search has to include inactive objects, since the picture is inactive just when this
    // should return false. A search that skipped it would give an empty reference to dereference.
    return FindObject("HintArrow/Picture", Inactive::Include)->IsActiveSelf();
}

class RestockHintTest : public KitchenTest {
protected:
    /// Tea and Soup hold one each; CrateA refills Tea, CrateB refills the items given.
    void Open(std::string_view crateB) {
        // The crateB text goes straight into the YAML as the value of itemButtons, so callers pass
        // a whole list with its brackets, such as "[/Soup]".
        OpenKitchen({{"Tea", "Item", "ProductButton: { loot: tea, " + Stock(1, 1) + " }"},
                     {"Soup", "Item", "ProductButton: { loot: soup, " + Stock(1, 1) + " }"},
                     {"CrateA", "Restock", "RestockButton: { restock: { itemButtons: [/Tea] } }"},
                     {"CrateB", "Restock",
                      fmt::format("RestockButton: {{ restock: {{ itemButtons: {} }} }}", crateB)}});
    }

    /// Empties both, and waits for the arrow.
    void RunOut() {
        Fetch({"Tea"});
        // The time is taken between the two fetches because the delay runs from the first item to
        // run out. If Tea is gone at 2000, the arrow is due at about 6000, however long fetching
        // Soup takes.
        const int ranOut = LevelScheduler::levelTime();
        Fetch({"Soup"});
        StepUntil([] { return Hints().showingHint; });
        EXPECT_NEAR(LevelScheduler::levelTime(), ranOut + 4000, 100);
        EXPECT_EQ(Pointed(), "CrateA");
        EXPECT_TRUE(ArrowVisible());
    }
};

TEST_F(RestockHintTest, UsingOneCrateMovesTheArrowToTheNextThatIsNeeded) {
    Open("[/Soup]");
    RunOut();
    Fetch({"CrateA"});
    // No new delay is waited for here: CrateB was already needed while the arrow stood on CrateA,
    // so it takes over directly.
    EXPECT_EQ(Pointed(), "CrateB");
    EXPECT_TRUE(ArrowVisible());
    Fetch({"CrateB"});
    EXPECT_EQ(Pointed(), "");
    EXPECT_FALSE(ArrowVisible());
    // Five seconds outlast the four-second delay, so a hint still waiting to appear would show up
    // here.
    StepSeconds(5);
    EXPECT_FALSE(Hints().showingHint);
}

TEST_F(RestockHintTest, AnotherCrateThatFillsEverythingTakesTheArrowAway) {
    // CrateB covers Tea as well, so using it also ends the need for CrateA, the crate the arrow is
    // on. The current hint is dropped, not just hidden.
    Open("[/Tea, /Soup]");
    RunOut();
    Fetch({"CrateB"});
    EXPECT_FALSE(Hints().showingHint);
    EXPECT_FALSE(Hints().CurrentHint());
}

TEST_F(RestockHintTest, ARefillBeforeTheDelayLeavesNothingToShow) {
    Open("[/Soup]");
    Fetch({"Tea"});
    // Tea is back before four seconds have passed. Soup was not touched, so nothing else is due
    // when the five seconds end.
    Fetch({"CrateA"});
    StepSeconds(5);
    EXPECT_FALSE(Hints().showingHint);
}

TEST_F(RestockHintTest, TheOptionOffShowsNothingAndHidesAShownArrow) {
    Open("[/Soup]");
    RunOut();
    // The option hides the picture but keeps the hint: switching it on again shows the arrow with
    // no step in between. The setting is static, so it is also left on for whatever runs next.
    HintManager::SetGlobalShowHintsOption(false);
    EXPECT_FALSE(ArrowVisible());
    HintManager::SetGlobalShowHintsOption(true);
    EXPECT_TRUE(ArrowVisible());
}

class FloorHintTest : public SmallFloorTest {
protected:
    /// Past the floor's first level, which leads a newcomer on hints of its own.
    FloorHintTest() {
        // With A2 listed first, A1 becomes the second level of the location. This has to be
        // written before the level is opened.
        Write("A.yaml", "{ type: Location, commonScenes: [Levels/Level, Floor], levels: [A2, A1] }");
    }

    /// Adds a Bar whose passengers ask for `asked`, and these objects to the level.
    void OpenBar(std::string_view asked, std::string_view objects = "") {
        // Four products with different sprites, which are borrowed from the check-in icons. For
        // example, tea.yaml gets the passport sprite.
        for (const auto& [product, icon] :
             {std::pair{"water", "water"}, {"tea", "passport"}, {"bun", "luggageTag"}, {"dough", "suitcase"}})
            Write(fmt::format("{}.yaml", product),
                  fmt::format("{{ type: Product, sprite: Locations/CheckIn/Art/Icons/{} }}", icon));
        Write("Place.template.yaml", R"(
            Pointable: { OnPointerClicked: GameButton.OnClicked }
            Station: { parameters: Wait, customerPoints: [0, -0.3], heroPoints: [0.5, 0], hintPoint: [0, 1.6] })");
        Write("Bar.yaml",
              fmt::format(
                  "{{ extends: Wait, services: [{{ name: Drink, type: ProductRequest, product: {} }}] }}",
                  asked));
        // The extra objects are pasted in as further entries of the scene's list, so each must
        // start with "- " at the left edge. An empty string adds nothing.
        Open(fmt::format(R"(
- LevelCustomerList:
- {{ name: Bar, template: Place, position: [5, 6], Station: {{ parameters: Bar }} }}
{})",
                         objects));
    }

    static constexpr std::string_view water =
        "- { name: Water, template: Products/Item, position: [6, 2], ProductButton: { loot: water } }";

    /// A passenger at the Bar, asking for its product.
    Ref<Customer> AtTheBar() {
        const Ref<Customer> customer = Seat("hearts: 3, orders: [Bar/Drink]");
        Send(customer, "Bar");
        // Returning once the passenger is in AskForServiceState means that the waits in the tests
        // start with a request already made.
        StepUntilState<AskForServiceState>(customer);
        return customer;
    }
};

TEST_F(FloorHintTest, APickedPassengerGetsTheArrowOverAFreeStationAfterTheDelay) {
    OpenBar("water", water);
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    // The tap goes to the seat the passenger is on, and this picks the passenger.
    TapOn(customer->currentStation()->Name());
    // The two waits enclose the four-second delay: at 3.8 seconds there must be no arrow yet, at
    // 4.2 it must be there.
    StepSeconds(3.8f);
    EXPECT_EQ(Pointed(), "");
    StepSeconds(0.4f);
    EXPECT_EQ(Pointed(), "Desk");
    const Transform& arrow = Get<Transform>("HintArrow");
    // The arrow shares the station's x and sits higher, so it hangs over Desk instead of covering
    // it.
    EXPECT_NEAR(arrow.Position().x, Get<Transform>("Desk").Position().x, 0.01f);
    EXPECT_GT(arrow.Position().y, Get<Transform>("Desk").Position().y);

    TapOn("Desk");
    EXPECT_EQ(Pointed(), "");
}

TEST_F(FloorHintTest, AnIdlePlayerIsShownTheProductButton) {
    OpenBar("water", water);
    AtTheBar();
    StepUntil([] { return Hints().showingHint; }, 6);
    EXPECT_EQ(Pointed(), "Water");
    TapOn("Water");
    EXPECT_EQ(Pointed(), "");
}

TEST_F(FloorHintTest, TheArrowWalksAlongTheIngredientsOfARecipe) {
    // No button hands out tea itself. The hint has to find the recipe whose result is tea and
    // follow its steps in order, first Cups, then Urn.
    OpenBar("tea", R"(
- { name: Cups, template: Products/Item, position: [5, 2], IngredientButton: }
- { name: Urn, template: Products/Item, position: [7, 2], IngredientButton: }
- { name: Assembler, CompoundAssembler: { recipes: [{ steps: [{ button: /Cups }, { button: /Urn }], lootResult: tea }] } })");
    AtTheBar();
    StepUntil([] { return Hints().showingHint; }, 6);
    EXPECT_EQ(Pointed(), "Cups");
    TapOn("Cups");
    // The step counts as done when the hero's work has finished, not at the tap, so the arrow is
    // checked a moment after that event.
    StepUntilEvent("workFinished");
    StepSeconds(0.1f);
    EXPECT_EQ(Pointed(), "Urn");
}

TEST_F(FloorHintTest, ACookedProductHasTheArrowOnWhatGoesInAndThenOnTheMachineOnceReady) {
    // The hint is traced backwards: the passenger wants a bun, Oven makes it out of dough, and the
    // Dough button gives dough. The arrow therefore starts at Dough.
    OpenBar("bun", R"(
- { name: Dough, template: Products/Cooker, position: [5, 2], CookerButton: { cookingItem: dough } }
- name: Oven
  template: Products/SelfCooker
  position: [7, 2]
  SelfCookingItemButton: { cookingToLootItems: [{ cookingItem: dough, loot: bun }] })");
    AtTheBar();
    StepUntil([] { return Hints().showingHint; }, 6);
    EXPECT_EQ(Pointed(), "Dough");
    TapOn("Dough");
    EXPECT_EQ(Pointed(), "");
    const SelfCookingItemButton& oven = Get<SelfCookingItemButton>("Oven");
    StepUntil([&] { return oven.IsCooking(); }, 5);
    // While the oven cooks there is nothing useful to tap, so the arrow must stay away until the
    // bun is ready.
    StepSeconds(0.5f);
    EXPECT_FALSE(Hints().showingHint);
    StepUntil([&] { return oven.IsReady(); }, 10);
    StepUntil([] { return Hints().showingHint; }, 6);
    EXPECT_EQ(Pointed(), "Oven");
    EXPECT_TRUE(ArrowVisible());
}

TEST_F(FloorHintTest, AProductThatNothingMakesIsAnError) {
    // The passenger asks for tea, but the level has just a water button. The search for a hint
    // ends in an error and leaves no current hint.
    OpenBar("tea", water);
    AtTheBar();
    StepSeconds(5);
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("Unable to find a way to give Customer")));
    EXPECT_FALSE(Hints().CurrentHint());
}

TEST_F(FloorHintTest, PlacingTheArrowAgainOnceItsTargetIsGoneHidesIt) {
    OpenBar("water", water);
    AtTheBar();
    StepUntil([] { return Hints().showingHint; }, 6);
    // The water reaches the tray without a tap, as a delivery would bring it.
    struct Delivery : SlotReservation {
        Delivery() : SlotReservation(Resources::Load<Product>("water")) {}
    };
    Hero::Instance()->Tray().ReserveSlot(std::make_shared<Delivery>());
    // ShowHint is called by hand while the arrow is up. With water already on the tray the Water
    // button is no longer needed, so the call must end the hint, not place it there again.
    Hints().ShowHint();
    EXPECT_FALSE(Hints().showingHint);
    EXPECT_FALSE(Hints().CurrentHint());
    EXPECT_FALSE(ArrowVisible());
}

/// A1 is the floor's first level, or with the parameter false its second.
class FirstShiftHintTest : public SmallFloorTest, public testing::WithParamInterface<bool> {
protected:
    FirstShiftHintTest() {
        Write("Place.template.yaml", R"(
            Pointable: { OnPointerClicked: GameButton.OnClicked }
            Station: { parameters: Wait, customerPoints: [0, -0.3], heroPoints: [0.5, 0], hintPoint: [0, 1.6] })");
        // The parameter is already set when the fixture is constructed, so the location can be
        // rewritten here, before the test body opens the level.
        if (!GetParam())
            Write("A.yaml", "{ type: Location, commonScenes: [Levels/Level, Floor], levels: [A2, A1] }");
    }
};

TEST_P(FirstShiftHintTest, OnlyTheFloorsFirstLevelPointsAtAPassengerBeforeAnyTap) {
    const bool first = GetParam();
    Open();
    Seat("hearts: 3, orders: [Desk]");
    // One and a half seconds is well short of the usual four, so an arrow seen now comes from the
    // first level's own hint.
    StepSeconds(1.5f);
    EXPECT_EQ(Pointed(), first ? "Seat1" : "");
    EXPECT_EQ(ArrowVisible(), first);
    HintManager::SetGlobalShowHintsOption(false);
    EXPECT_FALSE(ArrowVisible());
    // Puts the static option back on, as it outlives this test.
    HintManager::SetGlobalShowHintsOption(true);
}

INSTANTIATE_TEST_SUITE_P(FirstOrNot, FirstShiftHintTest, testing::Bool());

}  // namespace
