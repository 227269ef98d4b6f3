#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Characters/Hero/HeroSimpleGameState.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Stations/ServiceResult.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HeroTest : public SmallFloorTest {
protected:
    static Hero& Tilda() { return *Hero::Instance(); }
    static CheckoutStation& Checkout() { return *CheckoutStation::Instance(); }

    void LetHerFinish() {
        StepUntil([] { return Tilda().StateQueueCount() == 0; });
    }

    /// A passenger who has been sent to the desk, and is asking for its service.
    Ref<Customer> AtDesk(std::string_view order = "Desk") {
        const Ref<Customer> customer = Seat(fmt::format("hearts: 3, orders: [{}]", order));
        Send(customer, "Desk");
        StepUntil([&] { return customer->RequiresHero(); });
        return customer;
    }

    /// A passenger who has had its order, and stands on that spot of the line.
    Ref<Customer> InLine(int spot) {
        const Ref<Customer> customer = Seat("hearts: 3, orders: [Kiosk]");
        Send(customer, "Kiosk");
        StepUntil([&] { return Checkout().Spots()[spot]->occupant == customer; });
        return customer;
    }

    void QueueGameAtDesk(Ref<Customer> customer) {
        Tilda().EnqueueStateParam(
            std::make_shared<HeroSimpleGameStateParam>(Get<Station>("Desk"), TimedAnimation(), customer));
    }
};

TEST_F(HeroTest, ATapQueuesAWalkAndWorkOnlyWhereThereIsSomeForHer) {
    Open();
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
    EXPECT_THAT(heard, ElementsAre("heroMistake"));

    const LootObject tea(Resources::Load<Product>("Tea"));
    for (int i = 0; i < 3; ++i) tea.Execute();
    EXPECT_FALSE(tea.CanExecute());
    TapOn("Scale");
    TapOn("Desk");
    EXPECT_TRUE(tea.CanExecute());
    LetHerFinish();
    EXPECT_THAT(heard, ElementsAre("heroMistake", "inventoryFull", "productServed"));
    EXPECT_EQ(Tilda().Tray().CountFullSlots(), 2);
}

TEST_F(HeroTest, AMistakeThatIsReportedTwiceCostsOnlyTheRunningAction) {
    Open();
    TapOn("Desk");
    TapOn("Kiosk");
    Events().heroMistake.Invoke(nullptr);
    Events().heroMistake.Invoke(nullptr);
    LetHerFinish();
    EXPECT_EQ(Tilda().currentStation(), &Get<Station>("Kiosk"));
}

TEST_F(HeroTest, GestureWorkLastsAsLongAsItsGame) {
    Open();
    QueueGameAtDesk(AtDesk());
    Events().workStarting.AddListener([] { Events().simpleGameStarted.Invoke(nullptr); }, this);
    Record({"workFinished"});
    StepSeconds(3);
    EXPECT_THAT(heard, IsEmpty());
    Events().simpleGameFinished.Invoke(nullptr);
    LetHerFinish();
    EXPECT_THAT(heard, ElementsAre("workFinished"));
}

TEST_F(HeroTest, GestureWorkThatStartsNoGameIsPlainWork) {
    Open();
    QueueGameAtDesk(AtDesk());
    Record({"workFinished"});
    StepSeconds(1.5f);
    EXPECT_THAT(heard, ElementsAre("workFinished"));
    EXPECT_EQ(Tilda().StateQueueCount(), 0);
}

TEST_F(HeroTest, OneStayAtTheCheckoutMakesACombo) {
    Open();
    InLine(0);
    InLine(1);
    Record({"customerCheckout", "checkoutComboEvent", "endCheckoutSerie"});
    TapOn("Checkout");
    LetHerFinish();
    EXPECT_THAT(
        heard, ElementsAre("customerCheckout", "customerCheckout", "checkoutComboEvent", "endCheckoutSerie"));
}

TEST_F(HeroTest, CalledAwayFromTheCheckoutSheFinishesWithThePassengerInHand) {
    Open();
    InLine(0);
    InLine(1);
    Record({"customerCheckout"});
    TapOn("Checkout");
    StepUntilEvent("workStarting");
    TapOn("Desk");
    LetHerFinish();
    EXPECT_EQ(heard.size(), 1);
    EXPECT_TRUE(Checkout().ACustomerIsWaitingToCheckout());
}

TEST_F(HeroTest, APassengerWhoGivesUpWhileSheRingsItUpLetsHerGo) {
    Open();
    const Ref<Customer> customer = InLine(0);
    TapOn("Checkout");
    StepUntilEvent("workStarting");
    Record({"customerLeavesCheckout", "customerCheckout", "endCheckoutSerie", "customerExit"});
    customer->mood->SetStateToBeforeMoodDropping(0, 1);
    LetHerFinish();
    EXPECT_THAT(heard, ElementsAre("customerLeavesCheckout"));
}

TEST_F(HeroTest, SomeoneWhoPaysElsewhereDoesNotMakeHerRingUpThePassengerAgain) {
    Open();
    const Ref<Customer> other = Seat("hearts: 3, orders: [Desk]");
    InLine(0);
    Record({"workStarting"});
    TapOn("Checkout");
    StepUntilEvent("customerHeartCheckedout");
    Events().customerCheckout.Invoke(other);
    LetHerFinish();
    EXPECT_EQ(heard.size(), 1);
}

}  // namespace
