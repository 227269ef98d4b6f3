/*
 * Passengers are taken through whole visits here, from finding a seat over the stations to the
 * checkout and out, with the tests playing the part of the player. Most of them open the small
 * floor, then use Seat, Send and Serve to bring a passenger to the moment in question and step
 * until a state or event is reached. Recorded events show what was announced and in which order.
 * The last test instead plays a real level with pointer input.
 */
#include "Engine/Interface/ScreenSpace.h"
#include "Scripts/Characters/Customer/States/AskForStationState.h"
#include "Scripts/Characters/Customer/States/CheckoutStates.h"
#include "Scripts/Characters/Customer/States/ComingAndGoingStates.h"
#include "Scripts/Gestures/SwipeGesture.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class VisitTest : public SmallFloorTest {
protected:
    /// A passenger who has just finished at the kiosk, with one heart more than it came with.
    Ref<Customer> Finished(int hearts) {
        // The bar of 9 leaves room for the heart that is gained at the kiosk: 7 becomes 8, which
        // the default bar of 5 could not hold.
        const Ref<Customer> customer = Seat(fmt::format("hearts: {}, maxMood: 9, orders: [Kiosk]", hearts));
        Send(customer, "Kiosk");
        StepUntilEvent("customerFinishedWork");
        return customer;
    }

    /// Where on the x axis it was last seen.
    float StepUntilGone(Ref<Customer> customer) {
        float x = 0;
        StepUntil([&] {
            // The reference turns null once the passenger is destroyed, so the position has to be
            // noted in each step before that.
            if (customer) x = customer->GetTransform().Position().x;
            return !customer;
        });
        return x;
    }
};

TEST_F(VisitTest, APassengerIsSeatedSentServedAndPaysItsHearts) {
    Open();
    Record({"customerSelected", "quickAssign", "quickService", "customerFinishedWork",
            "customerHeartCheckedout", "customerCheckout", "customerExit"});
    const Ref<Customer> customer = Seat("at: 1.2, orders: [Desk]");
    EXPECT_THAT(customer->Name(), testing::StartsWith("Customer 1200 "));
    EXPECT_TRUE(customer->GetCharacter()->GetAnimator()->GetBool("sit"));

    // Scale is not among the orders, so the passenger lowers its hand and keeps its seat. The
    // attempt still counts as a selection, which is why customerSelected is heard twice below.
    Send(customer, "Scale");
    EXPECT_FALSE(customer->handUp);
    EXPECT_EQ(customer->currentStation()->Name(), "Seat1");

    Serve(customer, "Desk");
    EXPECT_FALSE(customer->GetCharacter()->GetAnimator()->GetBool("sit"));
    EXPECT_TRUE(Get<Station>("Seat1").IsFree() && Get<Station>("Desk").IsFree());

    StepUntilState<CustomerCheckoutState>(customer);
    TapOn("Checkout");
    // Those who have paid leave on the side of x = 7, those who gave up on the side of -7.
    EXPECT_NEAR(StepUntilGone(customer), 7, 0.1);
    EXPECT_THAT(heard,
                ElementsAre("customerSelected", "customerSelected", "quickAssign", "quickService",
                            "customerFinishedWork", "customerHeartCheckedout", "customerHeartCheckedout",
                            "customerHeartCheckedout", "customerCheckout", "customerExit"));
    EXPECT_THAT(CustomerSpawner::Instance()->activeCustomers, IsEmpty());
    EXPECT_THAT(Customer::customers(), IsEmpty());
}

TEST_F(VisitTest, SlowWorkEarnsNoBonusAndNeglectEndsAtTheAngryExit) {
    Open();
    Record({"quickAssign", "quickService", "customerCheckout"});
    const Ref<Customer> customer = Seat("hearts: 2, orders: [Desk, Scale]");
    StepUntilEvent("moodDecreased");
    Step(10);
    Send(customer, "Desk");
    StepUntil([&] { return customer->RequiresHero(); });
    // Waiting before the tap makes the service slow, just as the lost heart made the sending slow,
    // so neither quick event may be heard.
    StepSeconds(4.5f);
    TapOn("Desk");
    StepUntilEvent("customerFinishedWork");
    // It came with 2, lost one while waiting and got one back for the finished work.
    EXPECT_EQ(customer->mood->GetCurrentMood(), 2);

    StepUntil([&] { return customer->mood->IsDead(); });
    // Checked before the passenger has walked out: it stops counting as active as soon as its mood
    // is dead.
    EXPECT_THAT(CustomerSpawner::Instance()->activeCustomers, IsEmpty());
    EXPECT_NEAR(StepUntilGone(customer), -7, 0.1);
    EXPECT_TRUE(Get<Station>("Desk").IsFree());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(VisitTest, TwoWhoWantEachOthersPlacesSwap) {
    Open();
    const Ref<Customer> first = Seat("hearts: 3, orders: [Desk, Scale]");
    const Ref<Customer> second = Seat("hearts: 3, orders: [Scale, Desk]");
    Record({"customerSwap"});
    Serve(first, "Desk");
    Send(second, "Scale");
    StepUntil([&] { return second->RequiresHero(); });
    // The first is done at the Desk and wants the Scale, but the passenger there still has to be
    // served, so this must be refused.
    Send(first, "Scale");
    EXPECT_THAT(heard, IsEmpty()) << "the second has yet to be served there";

    TapOn("Scale");
    StepUntil([&] { return second->IsAskingForStation(); });
    // Now both have finished where they are and each wants the other's place. Sending one of them
    // is enough to move both.
    Send(first, "Scale");
    StepUntil([&] { return first->RequiresHero() && second->RequiresHero(); });
    EXPECT_EQ(Get<Station>("Scale").GetOccupant(), first);
    EXPECT_EQ(Get<Station>("Desk").GetOccupant(), second);
    EXPECT_EQ(Heard("customerSwap"), 1);
    EXPECT_FALSE(first->handUp || second->handUp);
}

TEST_F(VisitTest, WithoutASeatOneWaitsAWhileUnlessAnotherComesOrASeatFrees) {
    Open();
    const std::string patient = "hearts: 5, orders: [Desk]";
    const Ref<Customer> seated = Seat(patient);
    // This one takes the other seat, so whoever comes next finds none free.
    Seat(patient);

    const Ref<Customer> displaced = Spawn(patient);
    StepUntilEvent("waitingRoomFull");
    const Ref<Customer> tired = Spawn(patient);
    // A newcomer without a seat sends away the one who was already waiting, at once and not after
    // the usual wait.
    EXPECT_TRUE(displaced->CurrentState<CustomerMoveToState>());
    StepUntilState<WaitForWaitingRoom>(tired);
    const int since = LevelScheduler::levelTime();
    StepUntilState<CustomerMoveToState>(tired);
    // With nobody coming after it, a passenger without a seat stays for about 5000 of level time
    // before it leaves.
    EXPECT_NEAR(LevelScheduler::levelTime() - since, 5000, 100);
    EXPECT_NEAR(StepUntilGone(tired), -7, 0.1);
    EXPECT_FALSE(displaced);

    const Ref<Customer> lucky = Spawn(patient);
    StepUntilEvent("waitingRoomFull");
    // Sending the seated passenger to work frees Seat1 while the other is still waiting, and it
    // must take the seat instead of leaving.
    Send(seated, "Desk");
    StepUntil([&] { return lucky->IsAskingForStation(); });
    EXPECT_EQ(Get<Station>("Seat1").GetOccupant(), lucky);
}

TEST_F(VisitTest, TheLineClosesUpAndWhoeverFoundNoSpotKeepsItsStationUntilThen) {
    Open();
    const Ref<Customer> first = Finished(4);
    const Ref<Customer> second = Finished(4);
    const Ref<Customer> third = Finished(4);
    // The line has two spots, both taken, so the third stays on the Kiosk and blocks it until a
    // spot is free.
    EXPECT_TRUE(third->CurrentState<AskForCheckoutState>());
    EXPECT_EQ(Get<Station>("Kiosk").GetOccupant(), third);

    TapOn("Checkout");
    StepUntilEvent("customerCheckout");
    const auto& spots = CheckoutStation::Instance()->Spots();
    EXPECT_EQ(spots[0]->customerReservation, second);
    EXPECT_EQ(spots[1]->customerReservation, third);
    EXPECT_TRUE(Get<Station>("Kiosk").IsFree());

    // Recording starts after the first checkout, so the count covers the two who are left. They
    // are rung up without another tap.
    Record({"customerCheckout"});
    StepUntil([&] { return !first && !second && !third; });
    EXPECT_EQ(Heard("customerCheckout"), 2);
}

TEST_F(VisitTest, GivingUpOnTheCheckoutFreesTheStationOrTheSpot) {
    Open();
    // The hearts set the order of giving up: the third, with the fewest, goes first, then the
    // first, and the second outlasts both and reaches the front.
    const Ref<Customer> first = Finished(3);
    const Ref<Customer> second = Finished(7);
    const Ref<Customer> third = Finished(1);
    Record({"customerLeavesCheckout", "customerCheckout"});
    StepUntilState<CustomerMoveToState>(third);
    EXPECT_TRUE(Get<Station>("Kiosk").IsFree());
    EXPECT_FALSE(third->currentStation());
    // The third never had a spot in the line, so its going is not announced as leaving the
    // checkout. That of the first, who had one, is.
    EXPECT_THAT(heard, IsEmpty());

    StepUntil([&] { return CheckoutStation::Instance()->GetFirstCustomerInQueue() == second; });
    EXPECT_THAT(heard, ElementsAre("customerLeavesCheckout"));
    EXPECT_NEAR(StepUntilGone(first), -7, 0.1);
}

TEST_F(VisitTest, HeartsArePaidOnceHoweverOftenTheHeroineFinishes) {
    Open();
    const Ref<Customer> customer = Finished(2);
    StepUntilState<CustomerCheckoutState>(customer);
    Record({"customerHeartCheckedout"});
    TapOn("Checkout");
    StepUntilEvent("customerHeartCheckedout");
    // A second finish is forced while the hearts are being paid. The 2 hearts it came with and the
    // one gained make 3, and the repeat must add none.
    Events().workFinished.Invoke(CheckoutStation::Instance());
    StepUntilGone(customer);
    EXPECT_EQ(Heard("customerHeartCheckedout"), 3);
}

TEST_F(VisitTest, WorkWhoseStartWasMissedOrRefusedServesNobody) {
    Write("Tea.yaml", "{ type: ProductRequest, product: { type: Product } }");
    Write("Scale.yaml", "{ extends: Wait, services: [Tea] }");
    Open();
    Record({"customerFinishedWork", "inventoryProductConsumed"});
    for (const std::string station : {"Desk", "Scale"}) {
        const Ref<Customer> customer = Seat("orders: [" + station + "]");
        Send(customer, station);
        StepUntil([&] { return customer->RequiresHero(); });
        // At the Desk the finish comes without any start. At the Scale there is a start, but it is
        // refused because the tea is not in the inventory. Either way the passenger must go on
        // waiting.
        if (station == "Scale") Events().workStarting.Invoke(customer->currentStation());
        Events().workFinished.Invoke(customer->currentStation());
        StepSeconds(1);
        EXPECT_TRUE(customer->RequiresHero()) << station;
    }
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(VisitTest, AnAutomaticOrderTakesTheBestStationThatIsInPlayAndGivesNoHeart) {
    Write("AutoPrint.yaml",
          "{ extends: Print, IsAutomatic: true, customerWorkAnimation: { duration: 5000 } }");
    Open(R"(
        - LevelCustomerList:
        - { name: Better, template: Place, position: [4, 6], Station: { parameters: Kiosk, currentUpgradeLevel: 1 } }
        - { name: Unbought, template: Place, position: [6, 6], Station: { parameters: Kiosk, currentUpgradeLevel: -1 } })");
    Record({"quickAssign", "moodIncreased"});
    // The first passenger gets the station with the higher upgrade level, and the second the plain
    // Kiosk because Better is taken. The work time of 5000 keeps both occupied while the third
    // arrives.
    for (const std::string station : {"Better", "Kiosk"}) {
        const Ref<Customer> customer = Spawn("orders: [Kiosk/AutoPrint]");
        StepUntil([&] { return customer->currentStation()->Name() == station; }, 3);
    }
    const Ref<Customer> last = Spawn("orders: [Kiosk/AutoPrint]");
    StepUntilEvent("customerFinishedWork");
    // Level -1 keeps this station out of play even when the others of its kind are taken. The
    // third passenger has to wait for Better.
    EXPECT_NE(last->currentStation()->Name(), "Unbought");
    StepUntil([&] { return last->currentStation()->Name() == "Better"; }, 1);
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(VisitTest, ASeatWithoutAKindLeavesTheMoodFrozen) {
    Open();
    // Has to happen before the passenger sits down, since the check is on the mood it gets there.
    Get<Station>("Seat1").parameters = nullptr;
    EXPECT_EQ(Seat("orders: [Desk]")->mood->GetState(), CustomerMood::State::Frozen);
    EXPECT_THAT(TakeWarnings(), Contains(HasSubstr("Seat1 has no kind")));
}

TEST_F(VisitTest, TheCheatMovesEveryoneOnAStep) {
    Open();
    const Ref<Customer> customer = Seat("orders: [Desk, Scale]");
    Customer::ServeEveryone();
    StepUntil([&] { return customer->RequiresHero(); });
    // The first call sent the passenger to the Desk, and this one does the work there. The checks
    // follow without a step, so the next order must be asked for immediately.
    Customer::ServeEveryone();
    EXPECT_EQ(customer->IsAskingForWhichStation()->Name(), "Scale");
    EXPECT_EQ(customer->mood->GetCurrentMood(), 3);
}

using FirstLevelTest = GameTest;

TEST_F(FirstLevelTest, ItsFirstPassengerCanBeTakenThroughByPointer) {
    const auto tapOn = [this](std::string_view station) {
        Tap(Camera::Main()->WorldToScreenPoint(FindObject(station)->GetTransform().Position() + Axis::up));
    };
    // Longer steps get through the real level in fewer frames.
    secondsPerStep = 0.05f;
    EnterLevel("CheckIn_01");
    StepUntilEvent("customerAskStation");
    const Ref<Customer> customer = Customer::customers().front();
    tapOn("Seat1");
    tapOn("Desk1");
    StepUntil([&] { return customer->RequiresHero(); });
    tapOn("Desk1");
    // The boarding pass is swiped along the arrow.
    StepUntil([] {
        const Ref<SwipeGesture> gesture = FindObjectOfType<SwipeGesture>();
        return gesture && !gesture->IsOpening();
    });
    const auto& swipe = *FindObjectOfType<SwipeGesture>();
    // Casting to a reference throws if the game has another kind of action, so the test fails here
    // instead of dragging between meaningless points.
    const auto& action = dynamic_cast<const SwipeGesture::SwipeGestureAction&>(*swipe.Action());
    const auto onScreen = [&](Vector2 world) {
        // The action gives flat points, so its depth is added, and they are projected with the
        // camera that belongs to the gesture.
        return WorldToScreenPoint({world.x, world.y, action.Z()}, CameraOf(swipe.GetTransform()));
    };
    Drag(onScreen(action.StartPosition()), onScreen(action.EndPosition()), 20);
    StepUntilEvent("customerFinishedWork");
    StepUntil([&] { return customer->CurrentState<CustomerCheckoutState>() != nullptr; });
    tapOn("Checkout");
    StepUntilEvent("customerCheckout");
    StepUntil([&] { return !customer; });
}

}  // namespace
