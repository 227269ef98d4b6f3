/*
 * The heroine is tested through her queue of actions: taps add walks and work, and the tests watch
 * how the queue empties and which events it raises on the way. AtDesk and InLine bring passengers
 * to the point where she is needed, and LetHerFinish steps until nothing is left to do. Recording
 * usually starts after this preparation, so that the list holds just the part under test. Products
 * reach her tray through LootObject, whose Execute adds one.
 */
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Characters/Hero/HeroSimpleGameState.h"
#include "Scripts/Characters/StateMachine/WalkingStates.h"
#include "Scripts/GameBar/TrayItemUI.h"
#include "Scripts/GameBar/TrayUI.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Stations/ServiceResult.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class HeroTest : public SmallFloorTest {
protected:
    HeroTest() : SmallFloorTest(3) {}

    static Hero& Tilda() { return *Hero::Instance(); }
    static CheckoutStation& Checkout() { return *CheckoutStation::Instance(); }

    void LetHerFinish() {
        // An action stays in the count until it is over, so at zero she has also arrived and
        // finished her work.
        StepUntil([] { return Tilda().StateQueueCount() == 0; });
    }

    /// A passenger who has been sent to the desk, and is asking for its service.
    Ref<Customer> AtDesk(std::string_view order = "Desk") {
        const Ref<Customer> customer = Seat(fmt::format("hearts: 3, orders: [{}]", order));
        Send(customer, "Desk");
        StepUntil([&] { return customer->RequiresHero(); });
        return customer;
    }

    void QueueGameAtDesk(Ref<Customer> customer) {
        // Queues the game directly, without the tap that would choose the kind of work from what
        // the passenger asks for.
        Tilda().EnqueueStateParam(std::make_shared<HeroSimpleGameStateParam>(Get<Station>("Desk"), customer));
    }
};

TEST_F(HeroTest, ATapQueuesAWalkAndWorkOnlyWhereThereIsSomeForHer) {
    Open();
    // There is nothing for her at a seat, so 0. The empty Scale gives a walk, so 1, and the Desk
    // with a waiting passenger gives a walk and work, so 2.
    TapOn("Seat1");
    EXPECT_EQ(Tilda().StateQueueCount(), 0);
    TapOn("Scale");
    EXPECT_EQ(Tilda().StateQueueCount(), 1);
    LetHerFinish();
    EXPECT_EQ(Tilda().currentStation(), &Get<Station>("Scale"));

    AtDesk();
    EXPECT_EQ(Tilda().StateQueueCount(), 0) << "the tap that sent the passenger was not for her";
    TapOn("Desk");
    EXPECT_EQ(Tilda().StateQueueCount(), 2);
    TapOn("Desk");
    EXPECT_EQ(Tilda().StateQueueCount(), 3) << "a walk, but not the same work again";
}

TEST_F(HeroTest, SheWaitsAtTheDeskForAPassengerWhoIsOnTheWay) {
    Open();
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    // Slowed down so that she reaches the desk first. Arriving early must lead neither to work nor
    // to a mistake.
    customer->SetSpeed(1);
    Send(customer, "Desk");
    TapOn("Desk");
    Record({"workStarting", "heroMistake", "customerFinishedWork"});
    StepUntilEvent("heroArrivedAtDestination");
    Step(5);
    EXPECT_THAT(heard, IsEmpty());
    StepUntilEvent("customerFinishedWork");
    EXPECT_THAT(heard, ElementsAre("workStarting", "customerFinishedWork"));
}

TEST_F(HeroTest, AMissingProductIsAMistakeAndOneThatIsPromisedMakesRoomOnTheTray) {
    Write("Tea.yaml", "type: Product");
    Write("Desk.yaml", "{ extends: Wait, services: [{ name: Drink, type: ProductRequest, product: Tea }] }");
    Open();
    Record({"heroMistake", "inventoryFull", "productServed"});
    AtDesk();
    TapOn("Desk");
    LetHerFinish();
    // There is no tea yet, so she goes to the desk in vain and the passenger keeps waiting for the
    // second try.
    EXPECT_THAT(heard, ElementsAre("heroMistake"));

    const LootObject tea(Resources::Load<Product>("Tea"));
    // Three teas fill the tray, so a fourth cannot be taken.
    for (int i = 0; i < 3; ++i) tea.Execute();
    EXPECT_FALSE(tea.CanExecute());
    TapOn("Scale");
    TapOn("Desk");
    // She is still on her way by the Scale and holds all three teas. The tap alone has promised
    // one to the passenger, and its slot already counts as room for new loot.
    EXPECT_TRUE(tea.CanExecute());
    LetHerFinish();
    EXPECT_THAT(heard, ElementsAre("heroMistake", "inventoryFull", "productServed"));
    EXPECT_EQ(Tilda().Tray().CountFullSlots(), 2);
}

TEST_F(HeroTest, TheProductSheIsHandingOverCannotBeThrownAwayMeanwhile) {
    Write("Tea.yaml", "type: Product");
    Write("Desk.yaml", R"(
        extends: Wait
        services:
          - { name: Drink, type: ProductRequest, product: Tea, heroTimedAnimation: { clip: People/Clips/Work, duration: 500 } })");
    // The animation of 500 gives the handing over a duration; without it there would hardly be a
    // moment in which to click the tray.
    Open();
    const LootObject tea(Resources::Load<Product>("Tea"));
    tea.Execute();
    tea.Execute();
    const std::vector<Inventory::SlotPtr> teas{Tilda().Tray().GetSlotAt(0), Tilda().Tray().GetSlotAt(1)};
    AtDesk();
    TapOn("Desk");
    // From here on one of the two teas is set aside for the passenger. Both slots are clicked, so
    // the test need not know which.
    StepUntilEvent("workStarting");
    Record({"productDestroyedInInventory", "inventoryProductConsumed"});
    for (const Inventory::SlotPtr& slot : teas) TrayUI::Instance()->GetTrayItemUIFromSlot(slot)->OnClick();
    EXPECT_THAT(heard, ElementsAre("productDestroyedInInventory")) << "only the spare one goes";
    LetHerFinish();
    EXPECT_THAT(heard, ElementsAre("productDestroyedInInventory", "inventoryProductConsumed"));
    EXPECT_FALSE(Tilda().Tray().ContainsProduct(tea.product));
}

TEST_F(HeroTest, AMistakeThatIsReportedTwiceCostsOnlyTheRunningAction) {
    Open();
    const Ref<Customer> customer = AtDesk();
    TapOn("Scale");
    TapOn("Desk");
    // Three actions are queued by now: the walk to the Scale, the walk to the Desk and the work
    // there.
    StepUntil([] { return Tilda().CurrentState<HeroMoveToState>() != nullptr; });
    Record({"heroArrivedAtDestination", "workStarting"});
    Events().heroMistake.Invoke(nullptr);
    Events().heroMistake.Invoke(nullptr);
    LetHerFinish();
    // Two reports in the same frame cancel the walk to the Scale and nothing more. The single
    // arrival is the one at the Desk.
    EXPECT_THAT(heard, ElementsAre("heroArrivedAtDestination", "workStarting"));
    EXPECT_EQ(Tilda().currentStation(), customer->currentStation());
}

TEST_F(HeroTest, DeliveriesInARowMakeAChainThatAMistakeOrALootBreaks) {
    Write("Tea.yaml", "type: Product");
    Write("Desk.yaml", "{ extends: Wait, services: [{ name: Drink, type: ProductRequest, product: Tea }] }");
    Open();
    const LootObject tea(Resources::Load<Product>("Tea"));
    for (int i = 0; i < 3; ++i) tea.Execute();
    std::vector<int> chain;
    Events().productServed.AddListener(
        [&](const IntAndCustomer& served) { chain.push_back(served.serviceChainCombo); }, this);
    const auto serve = [&] {
        AtDesk();
        TapOn("Desk");
        LetHerFinish();
    };
    serve();
    serve();
    Events().heroMistake.Invoke(nullptr);
    serve();
    // The three teas are used up by now. This one supplies the last delivery and, being loot, also
    // breaks the chain, so the count starts again at 1.
    tea.Execute();
    serve();
    EXPECT_THAT(chain, ElementsAre(1, 2, 1, 1));
}

TEST_F(HeroTest, GestureWorkLastsAsLongAsItsGame) {
    Open();
    // Every start of work opens a game at once, which is what makes it gesture work in this test.
    Events().workStarting.AddListener([] { Events().simpleGameStarted.Invoke(nullptr); }, this);
    Record({"workFinished"});
    // Sent by a tap, while the passenger asked for nothing with a game: by the time she gets there, a
    // seated passenger may ask for something else, and she must not walk away from its game.
    for (const bool byTap : {false, true}) {
        heard.clear();
        const Ref<Customer> customer = AtDesk();
        if (byTap) {
            TapOn("Desk");
        } else {
            QueueGameAtDesk(customer);
        }
        // Far longer than plain work needs, so silence here shows that she is waiting for the game
        // and not for a timer.
        StepSeconds(3);
        EXPECT_THAT(heard, IsEmpty()) << byTap;
        Events().simpleGameFinished.Invoke(nullptr);
        LetHerFinish();
        EXPECT_THAT(heard, ElementsAre("workFinished")) << byTap;
        // The next round sends a new passenger to the same desk, which must be empty first.
        StepUntil([&] { return Get<Station>("Desk").IsFree(); });
    }
}

TEST_F(HeroTest, GestureWorkThatStartsNoGameIsPlainWork) {
    Open();
    Record({"workFinished"});
    // Nor is a game that began while she waited for the passenger to arrive hers to wait for.
    for (const bool gameMeanwhile : {false, true}) {
        heard.clear();
        const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
        Send(customer, "Desk");
        QueueGameAtDesk(customer);
        // Lets her begin to wait while the passenger is still walking, so that the game below
        // starts before her own work does.
        Step();
        if (gameMeanwhile) Events().simpleGameStarted.Invoke(nullptr);
        StepSeconds(3);
        EXPECT_THAT(heard, ElementsAre("workFinished")) << gameMeanwhile;
        EXPECT_EQ(Tilda().StateQueueCount(), 0) << gameMeanwhile;
    }
}

TEST_F(HeroTest, SheHandsOverWhatThePassengerAsksForWhenSheBeginsNotWhenSheWasSent) {
    for (const auto& [service, prop] : {std::pair{"Help", "Water"}, {"Tuck", "Blanket"}}) {
        // The two services differ in name and prop alone, so the prop in her hand tells which of
        // them she is carrying out.
        Write(
            fmt::format("{}.yaml", service),
            fmt::format("{{ type: Treatment, heroTimedAnimation: {{ clip: People/Clips/Work, duration: 500, "
                        "propsSettings: [People/Props/{}] }} }}",
                        prop));
    }
    Write("Desk.yaml", "{ extends: Wait, services: [Help, Tuck] }");
    Open();
    AtDesk("Desk/Help, Desk/Tuck");
    // Sent twice while the passenger asks for help, with a walk between: by her second visit they ask to be
    // tucked in.
    TapOn("Desk");
    TapOn("Scale");
    TapOn("Desk");
    std::vector<std::string> held;
    for (int visit = 0; visit < 2; ++visit) {
        StepUntilEvent("workStarting");
        // The prop is looked for shortly after the start, while the animation of 500 is still
        // running. If there is none, "nothing" is noted and the comparison fails with a readable
        // list.
        Step(2);
        const Ref<AnimationProp> prop = Tilda().GetGameObject().GetComponentInChildren<AnimationProp>();
        held.push_back(prop ? prop->Name() : "nothing");
    }
    EXPECT_THAT(held, ElementsAre("Water", "Blanket"));
}

TEST_F(HeroTest, OneStayAtTheCheckoutMakesACombo) {
    Open();
    for (int spot = 0; spot < 3; ++spot) InLine(spot);
    std::vector<std::string> combos;
    Events().checkoutComboEvent.AddListener(
        [&](int combo) { combos.push_back(fmt::format("combo {}", combo)); }, this);
    Events().endCheckoutSerie.AddListener(
        [&](int combo) { combos.push_back(fmt::format("serie {}", combo)); }, this);
    TapOn("Checkout");
    LetHerFinish();
    // The first passenger alone is no combo, so counting is announced from 2. The series is
    // reported once, with its final length, when she is done.
    EXPECT_THAT(combos, ElementsAre("combo 2", "combo 3", "serie 3"));
}

TEST_F(HeroTest, AtTheCheckoutSheWorksOnlyForSomeoneOnTheFrontSpot) {
    Open();
    Record({"workStarting", "endCheckoutSerie"});
    TapOn("Checkout");
    LetHerFinish();
    EXPECT_EQ(Tilda().currentStation(), &Checkout());
    // She walks to the empty checkout, but neither starts work nor ends a series there.
    EXPECT_THAT(heard, IsEmpty()) << "nobody in line";
    TapOn("Scale");
    LetHerFinish();

    const Ref<Customer> customer = Seat("hearts: 3, orders: [Kiosk]");
    Send(customer, "Kiosk");
    StepUntilEvent("customerFinishedWork");
    customer->SetSpeed(1);
    TapOn("Checkout");
    bool readyWhenStarted = false;
    // Readiness is noted inside the event, since by the time the stepping returns the situation
    // may have changed.
    Events().workStarting.AddListener([&] { readyWhenStarted = Checkout().FirstCustomerIsReadyToCheckout(); },
                                      this);
    StepUntilEvent("heroArrivedAtDestination");
    Step(5);
    EXPECT_THAT(heard, IsEmpty()) << "the passenger is still on its way";
    StepUntilEvent("workStarting");
    EXPECT_TRUE(readyWhenStarted);
}

TEST_F(HeroTest, CalledAwayFromTheCheckoutSheFinishesWithThePassengerInHand) {
    Open();
    InLine(0);
    InLine(1);
    Record({"customerCheckout"});
    TapOn("Checkout");
    StepUntilEvent("workStarting");
    // The tap comes while she is busy with the first passenger. That one is completed, and the
    // second stays in line because she has somewhere else to go.
    TapOn("Desk");
    LetHerFinish();
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(Checkout().ACustomerIsWaitingToCheckout());
}

TEST_F(HeroTest, APassengerWhoGivesUpWhileSheRingsItUpLetsHerGoOnToTheNext) {
    Open();
    const Ref<Customer> first = InLine(0);
    InLine(1);
    TapOn("Checkout");
    StepUntilEvent("workStarting");
    Record({"customerLeavesCheckout", "workStarting", "workFinished", "customerHeartCheckedout",
            "customerCheckout", "endCheckoutSerie"});
    // No grace and a drain of 1 use up each heart almost at once, so the passenger gives up while
    // she is working for it.
    first->mood->SetStateToBeforeMoodDropping(0, 1);
    LetHerFinish();
    // Her work for the first is not taken by the one who moves up; that one gets work of its own.
    ASSERT_THAT(heard, Contains("customerHeartCheckedout"));
    // Joins repeated neighbours into one, so the list shows the order of events without depending
    // on how many hearts are paid.
    heard.erase(std::ranges::unique(heard).begin(), heard.end());
    EXPECT_THAT(heard, ElementsAre("customerLeavesCheckout", "workStarting", "workFinished",
                                   "customerHeartCheckedout", "customerCheckout", "endCheckoutSerie"));
}

TEST_F(HeroTest, SomeoneWhoPaysElsewhereDoesNotMakeHerRingUpThePassengerAgain) {
    Open();
    const Ref<Customer> other = Seat("hearts: 3, orders: [Desk]");
    InLine(0);
    Record({"workStarting"});
    TapOn("Checkout");
    StepUntilEvent("customerHeartCheckedout");
    // Another passenger's checkout is announced while she is busy with the one in line. Taking it
    // for her own would make her start again, and workStarting would be heard twice.
    Events().customerCheckout.Invoke(other);
    LetHerFinish();
    EXPECT_EQ(heard.size(), 1);
}

}  // namespace
