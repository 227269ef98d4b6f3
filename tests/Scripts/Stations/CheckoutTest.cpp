/*
 * Checks the line at the checkout, which has three spots here with the front at index 0. Someone
 * who joins goes behind the last spot taken; when a customer leaves, those behind move up and
 * reserve the next spot before walking to it. The first test sets the spots by hand, while the
 * second lets customers walk, give up and be replaced.
 */
#include "Scripts/Characters/Customer/States/CheckoutStates.h"
#include "Support/SmallFloorTest.h"

namespace {

class CheckoutTest : public SmallFloorTest {
protected:
    CheckoutTest() : SmallFloorTest(3) {}

    static CheckoutStation& Checkout() { return *CheckoutStation::Instance(); }
    static const CheckoutStation::Spot& SpotAt(int index) { return *Checkout().Spots()[index]; }

    // Brings the mood to the point just before it drops; the leaving itself follows while the game
    // is stepped.
    static void GiveUp(Ref<Customer> customer) { customer->mood->SetStateToBeforeMoodDropping(0, 1); }
};

TEST_F(CheckoutTest, ANewcomerGetsTheBackOfTheLineAndNeverAGapAhead) {
    Open();
    const Ref<Customer> someone = Seat("orders: [Desk]");
    // Each spot from the front: free, reserved or occupied.
    const struct {
        // A gap ahead of somebody is never offered: ".o." gives 2 although 0 is free, and ".oo"
        // gives none.
        std::string line;
        int firstFree;  // -1 for none
    } cases[] = {{"...", 0}, {"o..", 1}, {"r..", 1}, {"oro", -1}, {".o.", 2}, {".oo", -1}, {"..r", -1}};
    for (const auto& [line, firstFree] : cases) {
        for (int i = 0; i < 3; ++i) {
            CheckoutStation::Spot& spot = *Checkout().Spots()[i];
            // The spots are shared by all cases, so what the last one set has to go first.
            spot.FreeSpot();
            if (line[i] == 'r') spot.ReserveSpot(someone);
            if (line[i] == 'o') spot.occupant = someone;
        }
        const auto spot = Checkout().GetFirstFreeSpot();
        EXPECT_EQ(spot, firstFree < 0 ? nullptr : Checkout().Spots()[firstFree]) << line;
        // A reservation counts as waiting, but for being ready the front spot must be occupied, so
        // "r.." is waiting and not ready.
        EXPECT_EQ(Checkout().ACustomerIsWaitingToCheckout(), line != "...") << line;
        EXPECT_EQ(Checkout().FirstCustomerIsReadyToCheckout(), line[0] == 'o') << line;
    }
    for (const auto& spot : Checkout().Spots()) spot->FreeSpot();
}

TEST_F(CheckoutTest, TheLineClosesUpPastSomeoneOnTheWayAndTheBackGoesToWhoeverWaitsLongest) {
    Open();
    const Ref<Customer> first = InLine(0);
    const Ref<Customer> second = InLine(1);
    const Ref<Customer> third = InLine(2);
    const Ref<Customer> fourth = Seat("hearts: 3, orders: [Kiosk]");
    Send(fourth, "Kiosk");
    StepUntilState<AskForCheckoutState>(fourth);

    GiveUp(second);
    StepUntilEvent("customerLeavesCheckout");
    EXPECT_EQ(SpotAt(0).occupant, first) << "nobody passes the front";
    EXPECT_EQ(SpotAt(1).customerReservation, third);
    // The fourth held no spot and was asking from the kiosk. Its reservation of the back frees the
    // kiosk at once, before it has arrived.
    EXPECT_EQ(SpotAt(2).customerReservation, fourth);
    EXPECT_TRUE(Get<Station>("Kiosk").IsFree());

    // Nobody overtakes the one on its way to the middle, who goes on to the front when it gets there.
    GiveUp(first);
    StepUntilEvent("customerLeavesCheckout");
    EXPECT_TRUE(SpotAt(0).IsFree());
    EXPECT_EQ(SpotAt(1).customerReservation, third);
    // The third reaches the middle and goes on to the front, and only then can the fourth close up
    // to the middle.
    StepUntil([&] { return SpotAt(0).occupant == third && SpotAt(1).occupant == fourth; });
    EXPECT_TRUE(SpotAt(2).IsFree());
}

}  // namespace
