/*
 * Feeds each kind of objective tracker the events it listens to and checks when its objective
 * succeeds, fails or merely moves the gauge. A test opens a shift with trackers described in YAML,
 * raises bus events or changes tray, stock, hero and level clock, and reads the result through
 * Ended and Shown. Several objectives often share one shift, so that a single event shows both who
 * counts it and who must ignore it. Trackers that follow time or movement need frames between the
 * events.
 */
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/MiniGames/Framework/MiniGame.h"
#include "Scripts/Objectives/ObjectiveTest.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ItemButton.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/ServiceResult.h"

namespace {

constexpr std::string_view water = "Locations/Cabin/Products/Water";
constexpr std::string_view coffee = "Locations/Cabin/Products/Coffee";

/// Each tracker heard through the bus, as the floor raises its events.
class TrackerTest : public ObjectiveTest {
protected:
    // Written before any test opens its shift, since orders and trackers refer to these files by
    // name. Drinks asks for water, and the two games differ in nothing but their name, which is
    // what the filters look at.
    TrackerTest() {
        Write("Drinks.yaml", fmt::format("{{ extends: Wait, services: [{{ name: Pour, type: ProductRequest, "
                                         "product: {} }}] }}",
                                         water));
        Write("Arcade.yaml", "{ type: MiniGame }");
        Write("Puzzle.yaml", "{ type: MiniGame }");
    }

    static AssetPtr<Product> Load(std::string_view path) { return Resources::Load<Product>(path); }

    /// Puts the product on the tray. From no button, it is there at once.
    static void Loot(std::string_view product) { Events().loot.Invoke(LootObject(Load(product))); }

    // Fills the first slot directly, without the loot event. Clearing it first lets a test call
    // this again and again with the same slot.
    static void AddToTray(std::string_view product) {
        Hero::Instance()->Tray().GetSlotAt(0)->Clear();
        const auto slot = Hero::Instance()->Tray().GetSlotAt(0);
        slot->Fill(Load(product));
    }

    // The score is set first, because listeners read it from the game when it finishes. Assets are
    // handed out as const and shared, so the cast writes to the one asset, and the score stays
    // there until the next call.
    static void PlayMiniGame(const AssetPtr<MiniGame>& game, int finalScore) {
        std::const_pointer_cast<MiniGame>(game)->FinalScore = finalScore;
        Events().miniGameStarted.Invoke(game);
        Events().miniGameFinished.Invoke(game);
    }

    // An open objective is not successful either, so IsFinished has to be checked too, or it would
    // pass for a failed one.
    bool Ended(const DataObjective& goal, bool success) const {
        return goal.IsFinished && goal.IsSuccessfull == success;
    }
};

TEST_F(TrackerTest, ACountThatReachesItsTargetEndsBeforeItShowsItsLastProgress) {
    const Ref<DataObjective> goal =
        Open(fmt::format("tracker: {{ type: PrepareAProductTracker, maxCount: 3, products: [{}] }}", water));
    Follow(goal);
    // Coffee is not in the list, so the count goes 1, 1, 2 and the gauge stands at 2 of 3, with
    // two announcements instead of three.
    for (const auto product : {water, coffee, water}) {
        AddToTray(product);
        EXPECT_FALSE(goal->IsFinished);
    }
    EXPECT_FLOAT_EQ(Shown(*goal), 2.f / 3);
    AddToTray(water);
    EXPECT_TRUE(Ended(*goal, true));
    // The last water announces the end before the progress, so a listener hears of progress on an
    // objective that is already finished.
    EXPECT_EQ(told, (std::vector<std::string>{"progress", "progress", "ended", "progress"}));
    EXPECT_FLOAT_EQ(Shown(*goal), 1);
    // It has stopped listening.
    AddToTray(water);
    EXPECT_EQ(told.size(), 4);
}

TEST_F(TrackerTest, TheDesignDataKeepsNoneOfWhatARunCounted) {
    // A tracker in a file of its own is a shared asset. The objective has to run a copy, or a
    // second play of the level would start from the old count.
    Write("Goal.yaml", "{ type: PrepareAProductTracker, maxCount: 2 }");
    const Ref<DataObjective> goal = Open("tracker: Goal");
    AddToTray(water);
    const auto& running = static_cast<const CountingDataObjectiveTracker&>(*goal->RunningTracker());
    EXPECT_EQ(running.count, 1);
    // The cast holds because this tracker is one of the counting kind.
    EXPECT_EQ(static_cast<const CountingDataObjectiveTracker&>(*goal->tracker).count, 0);
    EXPECT_NE(goal->RunningTracker().get(), goal->tracker.get());
}

TEST_F(TrackerTest, HeartsKeptInListedMiniGamesAddUpToTheTarget) {
    const Ref<DataObjective> goal =
        Open("tracker: { type: MinigameHeartsTracker, maxCount: 5, minigames: [Arcade] }",
             "- { name: Nothing, DataObjective: { tracker: { type: MinigameHeartsTracker, maxCount: 1 } } }");
    const auto arcade = Resources::Load<MiniGame>("Arcade");
    // Not in the list, so its 4 hearts are left out. Arcade then brings 3 of 5, which is 0.6, and
    // 3 + 4 = 7 passes the target, which need not be met exactly.
    PlayMiniGame(Resources::Load<MiniGame>("Puzzle"), 4);
    PlayMiniGame(arcade, 3);
    EXPECT_FLOAT_EQ(Shown(*goal), 0.6f);
    PlayMiniGame(arcade, 4);
    EXPECT_TRUE(Ended(*goal, true));
    EXPECT_FALSE(Get<DataObjective>("Nothing").IsFinished);  // an empty list counts none
}

TEST_F(TrackerTest, PassengersServedAndCheckedOutCountWhenTheyPassTheFilters) {
    const Ref<DataObjective> combos =
        Open("tracker: { type: ComboServiceTracker, maxCount: 1, stations: [Desk] }",
             R"(
            - { name: Golden, DataObjective: { tracker: { type: GoldHeartsTracker, maxCount: 1 } } }
            - { name: Quick, DataObjective: { tracker: { type: QuickServiceTracker, maxCount: 1, services: [Help], stations: [Desk] } } }
            - { name: QuickElsewhere, DataObjective: { tracker: { type: QuickServiceTracker, maxCount: 1, stations: [Kiosk] } } })");
    const Ref<Customer> passenger = Seat("hearts: 3, orders: [Desk]");
    Send(passenger, "Desk");
    // The station filters ask where the passenger is, so she has to have arrived at the desk
    // before any event is raised.
    StepUntil([&] { return passenger->currentStation() && passenger->currentStation()->Name() == "Desk"; });

    // A chain of 1 is a single service and no combo; counting begins at 2.
    Events().productServed.Invoke({.serviceChainCombo = 1, .customer = passenger});
    EXPECT_FALSE(combos->IsFinished);
    Events().productServed.Invoke({.serviceChainCombo = 2, .customer = passenger});
    EXPECT_TRUE(Ended(*combos, true));

    // The same event reaches both objectives, and the one that wants the kiosk ignores a passenger
    // at the desk.
    Events().quickService.Invoke(passenger);
    EXPECT_TRUE(Ended(Get<DataObjective>("Quick"), true));
    EXPECT_FALSE(Get<DataObjective>("QuickElsewhere").IsFinished);

    // Checking out is not enough: it counts if the mood is golden at that moment, so the same
    // passenger counts the second time.
    Events().customerCheckout.Invoke(passenger);
    EXPECT_FALSE(Get<DataObjective>("Golden").IsFinished);
    passenger->mood->SetState(CustomerMood::State::Golden);
    Events().customerCheckout.Invoke(passenger);
    EXPECT_TRUE(Ended(Get<DataObjective>("Golden"), true));
}

TEST_F(TrackerTest, RefillsCountWhatTheyBringOrWhatTheNamedButtonsHaveRoomFor) {
    // Describes an item button with room for 4. The text begins with a line break and twelve
    // spaces, so that it lines up with the list that Open puts it in; YAML goes by the
    // indentation.
    const auto button = [](std::string_view name, int quantity) {
        return fmt::format(
            "\n            - {{ name: {}, template: Products/Item, ProductButton: {{ loot: {}, "
            "hasStock: true, initialQuantity: {}, maxQuantity: 4 }} }}",
            name, water, quantity);
    };
    const Ref<DataObjective> all =
        Open("tracker: { type: RefillTracker, maxCount: 7 }",
             button("Cups", 3) + button("Jugs", 0) + button("Flasks", 4) +
                 "\n            - { name: Named, DataObjective: { tracker: { type: RefillTracker, "
                 "maxCount: 3, buttonNames: [Cups, Jugs, Mugs] } } }");
    Restock restock;
    // Without names, the tracker adds the 2 for each of the three buttons, full or not: 6 of 7.
    // With names, it adds the smaller of 2 and the free room, which is 1 for Cups with 3 of 4.
    // Flasks is not named, and Mugs matches no button.
    restock.quantity = 2;
    restock.parentButton = &Get<ItemButton>("Flasks");
    for (const auto name : {"Cups", "Jugs", "Flasks"}) restock.itemButtons.push_back(&Get<ItemButton>(name));
    Events().restock.Invoke(restock);
    EXPECT_FLOAT_EQ(Shown(*all), 6.f / 7);
    // Cups had room for one, and Jugs for two.
    EXPECT_TRUE(Ended(Get<DataObjective>("Named"), true));
}

TEST_F(TrackerTest, TheScoreSucceedsOnReachingTheWantedStar) {
    const Ref<DataObjective> goal = Open("tracker: { type: ReachXStarsTracker, maxCount: 2 }");
    Events().scoreChanged.Invoke(150);
    EXPECT_FALSE(goal->IsFinished);
    // The gauge does not creep towards the star: 150 points still show nothing, and 250 end the
    // objective.
    EXPECT_FLOAT_EQ(Shown(*goal), 0);
    Events().scoreChanged.Invoke(250);
    EXPECT_TRUE(Ended(*goal, true));
}

TEST_F(TrackerTest, ServicesCountOnlyWhileTheyAreRecent) {
    const Ref<DataObjective> goal = Open("tracker: { type: LotOfServices, maxCount: 3, duration: 15000 }");
    const Ref<Customer> passenger = Spawn("hearts: 3, orders: [Desk]");
    const Ref<Customer> automatic = Spawn("hearts: 3, orders: [Kiosk/AutoPrint]");
    // The frame after setting the clock lets the tracker drop services that have grown too old
    // before the new one is added.
    const auto finishAt = [&](int time, Ref<Customer> who) {
        LevelScheduler::SetLevelTime(time);
        Step();
        Events().customerFinishedWork.Invoke(who);
    };
    finishAt(0, passenger);
    finishAt(10000, passenger);
    // An automatic service is left out. If it counted, it would be the third after those at 0 and
    // 10000, and the goal would end here.
    finishAt(12000, automatic);
    finishAt(20000, passenger);  // the first has gone at 15 s
    EXPECT_FALSE(goal->IsFinished);
    // Those at 10000 and 20000 remain.
    EXPECT_FLOAT_EQ(Shown(*goal), 2.f / 3);
    // One millisecond past 20000 + 15000, so the last service has expired and the gauge is empty
    // without any new event.
    LevelScheduler::SetLevelTime(35001);
    Step();
    EXPECT_FLOAT_EQ(Shown(*goal), 0);
    finishAt(40000, passenger);
    finishAt(47000, passenger);
    // The first of these three is 14999 ms old, just young enough.
    finishAt(54999, passenger);
    EXPECT_TRUE(Ended(*goal, true));
}

TEST_F(TrackerTest, AProductCountsIfItIsServedWithinTheDelay) {
    const Ref<DataObjective> goal = Open("tracker: { type: QuickUseTracker, maxCount: 2, delay: 5000 }");
    const Ref<Customer> passenger = Spawn("hearts: 3, orders: [Drinks]");
    // The limit is inclusive: after 5001 ms the water is too late, after 5000 it counts, which
    // gives 1 of 2. Setting the clock back to 1000 makes the rounds alike.
    for (const int wait : {5001, 5000}) {
        LevelScheduler::SetLevelTime(1000);
        AddToTray(water);
        LevelScheduler::SetLevelTime(1000 + wait);
        Events().productServed.Invoke({.serviceChainCombo = 1, .customer = passenger});
    }
    EXPECT_FLOAT_EQ(Shown(*goal), 0.5f);
    // Fresh enough, but the passenger ordered water, so serving her does not count for the coffee.
    AddToTray(coffee);
    Events().productServed.Invoke({.serviceChainCombo = 1, .customer = passenger});
    EXPECT_FLOAT_EQ(Shown(*goal), 0.5f);
    AddToTray(water);
    Events().productServed.Invoke({.serviceChainCombo = 1, .customer = passenger});
    EXPECT_TRUE(Ended(*goal, true));
}

TEST_F(TrackerTest, StandingStillLongEnoughSucceedsAndAWalkStartsTheCountAgain) {
    const Ref<DataObjective> goal =
        Open("tracker: { type: DontMoveTracker, timeOut: 5000 }, playSoundOnProgress: false");
    Events().heroStoppedMoving.Invoke(nullptr);
    StepSeconds(4);
    // The walk wipes out the 4 s. Otherwise the 4.5 s that follow would take the total past 5 and
    // end the goal early; as it is they show 4.5 / 5 = 0.9.
    Events().heroStartsMoving.Invoke(nullptr);
    StepSeconds(1);
    Events().heroStoppedMoving.Invoke(nullptr);
    StepSeconds(4.5f);
    EXPECT_FALSE(goal->IsFinished);
    EXPECT_NEAR(Shown(*goal), 0.9f, 0.02f);
    StepSeconds(1);
    EXPECT_TRUE(Ended(*goal, true));
}

TEST_F(TrackerTest, NeverStandingStillForTooLongDrainsTheGaugeUntilItFails) {
    const Ref<DataObjective> goal = Open(
        "tracker: { type: DontMoveTracker, timeOut: 2000, atTimeOut: Failure }, playSoundOnProgress: false");
    Events().heroStoppedMoving.Invoke(nullptr);
    // When the time-out means failure the gauge shows the time left, so it starts full and after
    // 0.5 of 2 s stands at 0.75.
    EXPECT_FLOAT_EQ(Shown(*goal), 1);
    StepSeconds(0.5f);
    EXPECT_NEAR(Shown(*goal), 0.75f, 0.03f);
    StepSeconds(2);
    EXPECT_TRUE(Ended(*goal, false));
}

TEST_F(TrackerTest, TheDistanceWalkedSucceedsOrFailsPastItsLimit) {
    // The limit of 0 makes any step at all enough for one objective, while the other fails beyond
    // 2 in the same walk.
    const Ref<DataObjective> atLeast = Open(
        "tracker: { type: DistanceTracker, successCondition: MoveAtLeast, distance: 0 }, "
        "playSoundOnProgress: false",
        "- { name: AtMost, DataObjective: { tracker: { type: DistanceTracker, distance: 2 }, "
        "playSoundOnProgress: false } }");
    const DataObjective& atMost = Get<DataObjective>("AtMost");
    Transform& hero = Hero::Instance()->GetTransform();
    Events().heroStartsMoving.Invoke(nullptr);
    // A frame passes between the start of the walk and each move, so that the move is measured
    // from where she stood.
    Step();
    hero.SetPosition(hero.Position() + Vector3(1, 0, 0));
    Step();
    EXPECT_TRUE(Ended(*atLeast, true));
    EXPECT_FALSE(atMost.IsFinished);

    Events().heroStoppedMoving.Invoke(nullptr);
    hero.SetPosition(hero.Position() + Vector3(5, 0, 0));  // not while she stands
    Step();
    EXPECT_FALSE(atMost.IsFinished);
    Events().heroStartsMoving.Invoke(nullptr);
    Step();
    hero.SetPosition(hero.Position() + Vector3(0, 1.5f, 0));
    // The walks add up across the stop: 1 + 1.5 = 2.5, which is more than 2. The 5 moved while
    // standing would have failed it before.
    Step();
    EXPECT_TRUE(Ended(atMost, false));
}

TEST_F(TrackerTest, StaminaDrainsWhileSheWalksAndRefillsWhileSheStands) {
    const Ref<DataObjective> goal =
        Open("tracker: { type: KeepCoolTracker }, playSoundOnProgress: false",
             "- { name: Walker, DataObjective: { tracker: { type: KeepCoolTracker }, "
             "playSoundOnProgress: false } }");
    Events().heroStartsMoving.Invoke(nullptr);
    // Walking uses up the whole stamina in a second, and standing wins back a quarter of it in the
    // same time, so 0.5 becomes 0.75.
    StepSeconds(0.5f);
    EXPECT_NEAR(Shown(*goal), 0.5f, 0.05f);
    Events().heroStoppedMoving.Invoke(nullptr);
    StepSeconds(1);
    EXPECT_NEAR(Shown(*goal), 0.75f, 0.05f);
    // This would give slightly more than 1, but the gauge stops at full, and a full gauge does not
    // end the objective.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Shown(*goal), 1);
    EXPECT_FALSE(goal->IsFinished);

    Events().heroStartsMoving.Invoke(nullptr);
    // A little more than the second that a full stamina lasts.
    StepSeconds(1.1f);
    EXPECT_TRUE(Ended(*goal, false));
}

TEST_F(TrackerTest, TheStaminaAndTheStockSucceedWhenTheLevelFinishes) {
    const Ref<DataObjective> cool =
        Open("tracker: { type: KeepCoolTracker }, playSoundOnProgress: false", fmt::format(R"(
            - {{ name: Stocked, DataObjective: {{ tracker: {{ type: KeepStockedTracker, sources: [{0}] }} }} }}
            - {{ name: Cups, template: Products/Item, ProductButton: {{ loot: {0}, hasStock: true, initialQuantity: 1, maxQuantity: 2 }} }})",
                                                                                           water));
    // Neither objective names an atLevelEnd. For these two trackers, lasting until the level ends
    // is the success itself.
    Events().levelFinished.Invoke();
    EXPECT_TRUE(Ended(*cool, true));
    EXPECT_TRUE(Ended(Get<DataObjective>("Stocked"), true));
}

TEST_F(TrackerTest, AListedButtonThatRunsOutFailsTheStock) {
    const Ref<DataObjective> goal =
        Open(fmt::format("tracker: {{ type: KeepStockedTracker, sources: [{}] }}", water),
             fmt::format(R"(
            - {{ name: Cups, template: Products/Item, ProductButton: {{ loot: {0}, hasStock: true, initialQuantity: 2, maxQuantity: 2 }} }}
            - {{ name: Pots, template: Products/Item, ProductButton: {{ loot: {1}, hasStock: true, initialQuantity: 1, maxQuantity: 1 }} }})",
                         water, coffee));
    // The coffee runs out at once, but it is not among the sources. Of the water, one is left
    // after the first use, and the second use fails the goal.
    Get<ItemButton>("Pots").ConsumeItem();
    Get<ItemButton>("Cups").ConsumeItem();
    EXPECT_FALSE(goal->IsFinished);
    Get<ItemButton>("Cups").ConsumeItem();
    EXPECT_TRUE(Ended(*goal, false));
}

TEST_F(TrackerTest, TheTrayRulesFailAsSoonAsTheyAreBroken) {
    const Ref<DataObjective> limit =
        Open("tracker: { type: ItemsLimitTracker }, atLevelEnd: Succeed", fmt::format(R"(
            - {{ name: Same, DataObjective: {{ tracker: {{ type: DontTakeTheSameItemTracker, itemList: [{0}] }} }} }}
            - {{ name: Destroy, DataObjective: {{ tracker: {{ type: DestroyItemTracker, dontDestroyMoreThan: 1 }} }} }})",
                                                                                      water));
    const DataObjective& same = Get<DataObjective>("Same");
    // Water, coffee, water and water again: the limit breaks on the third, whatever the kind, and
    // its atLevelEnd of Succeed does not save it. The same-item rule breaks on the fourth, the
    // first listed item to follow its like.
    Loot(water);
    Hero::Instance()->Tray().GetSlotAt(0)->Empty(false);
    Loot(coffee);
    EXPECT_FALSE(same.IsFinished || limit->IsFinished);
    Loot(water);  // coffee came between
    EXPECT_FALSE(same.IsFinished);
    EXPECT_TRUE(Ended(*limit, false));
    Loot(water);
    EXPECT_TRUE(Ended(same, false));

    const DataObjective& destroy = Get<DataObjective>("Destroy");
    const auto slot = Hero::Instance()->Tray().GetSlotAt(0);
    // One destroyed product is allowed, and the second goes over it.
    Events().productDestroyedInInventory.Invoke(slot);
    EXPECT_FALSE(destroy.IsFinished);
    Events().productDestroyedInInventory.Invoke(slot);
    EXPECT_TRUE(Ended(destroy, false));
}

TEST_F(TrackerTest, TimeInMiniGamesAddsUpAndFailsPastItsLimit) {
    const Ref<DataObjective> goal = Open("tracker: { type: MiniGameDelayTracker, specificGames: [Arcade] }");
    const auto arcade = Resources::Load<MiniGame>("Arcade");
    // Recording begins once the shift is open, so the first entry belongs to the first game.
    Record({"objectiveProgress", "objectiveEnded"});
    // Neither game is long enough alone; 6 + 5 = 11 s together pass the limit, so the time must
    // survive from one game to the next.
    for (const float seconds : {6.f, 5.f}) {
        Events().miniGameStarted.Invoke(arcade);
        StepSeconds(seconds);
        Events().miniGameFinished.Invoke(arcade);
        StepSeconds(1.2f);
    }
    ASSERT_EQ(heard, (std::vector<std::string>{"objectiveProgress", "objectiveProgress"}));
    EXPECT_FALSE(goal->IsFinished);
    // The gauge is full before the failure is declared, which gives the player a moment to see it.
    EXPECT_FLOAT_EQ(Shown(*goal), 1);
    StepSeconds(1);
    EXPECT_TRUE(Ended(*goal, false));
    // The end follows a second after the last progress. As it had not come 1.2 s after the game,
    // that progress was itself told more than 0.2 s after the game finished.
    EXPECT_NEAR(heardAt[2] - heardAt[1], 1000, 20);
}

// The progress sound of a gauge that moves on every frame would play on every frame, one over another.
TEST_F(TrackerTest, ATrackerThatMovesTheGaugeOnEveryFrameMustNotPlayTheProgressSound) {
    // Goal and Still leave the sound on with trackers that follow movement and time. Quiet turns
    // it off, and Refills moves once for a refill, so neither is reported.
    Open("tracker: { type: DistanceTracker }",
         "- { name: Quiet, DataObjective: { tracker: { type: KeepCoolTracker }, playSoundOnProgress: false } "
         "}\n"
         "            - { name: Still, DataObjective: { tracker: { type: DontMoveTracker } } }\n"
         "            - { name: Refills, DataObjective: { tracker: { type: RefillTracker } } }");
    for (const char* name : {"Goal", "Quiet", "Still", "Refills"}) Get<DataObjective>(name).SanityCheck();
    EXPECT_EQ(TakeErrors(),
              (std::vector<std::string>{
                  "Goal moves its gauge on every frame, so it needs playSoundOnProgress: false",
                  "Still moves its gauge on every frame, so it needs playSoundOnProgress: false"}));
}

}  // namespace
