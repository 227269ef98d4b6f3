/*
 * One station on this floor, Berth, has a passenger of its own, who stays between visits instead
 * of leaving the hall. SetUp opens the floor, takes that passenger from the station and only then
 * starts recording, so what happens during opening is not in the recorded list. The tests ask for
 * visits through an event, let them be served or neglected, and check that the same passenger ends
 * up available in its place.
 */
#include "Scripts/Characters/Customer/CustomerMoodUI.h"
#include "Scripts/Projection/PlaneProjHelper.h"
#include "Scripts/Stations/PersistentCustomerSpawnStation.h"
#include "Scripts/VFX/SimpleInstancedMaterialControl.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class PersistentCustomerTest : public SmallFloorTest {
protected:
    void SetUp() override {
        Write("Berth.yaml", "{ extends: Desk, customerIsPersistant: true }");
        Open(R"(
            - LevelCustomerList:
            - name: Berth
              template: Place
              position: [5, 6]
              SimpleInstancedMaterialControl:
              PersistentCustomerSpawnStation: { parameters: Berth, customerWaitingAnimation: sit, materialControler: . })");
        resident = Get<Station>("Berth").GetOccupant().As<PersistentCustomer>();
        Record({"customerHeartCheckedout", "customerCheckout", "customerExit"});
    }

    // The fields are written like a timetable entry, but the request goes to a passenger who is
    // already there.
    static void Request(std::string_view fields) { Events().findPersistentCustomer.Invoke(Entry(fields)); }

    void ServeAtHome() {
        StepUntil([&] { return resident->RequiresHero(); });
        TapOn("Berth");
        StepUntilEvent("customerFinishedWork");
    }

    // The position is compared exactly, so the passenger has to be put on its place and not merely
    // come near it.
    void ExpectAvailableAtHome() {
        StepUntil([&] { return resident->IsAvailable(); });
        EXPECT_EQ(Get<Station>("Berth").GetOccupant(), resident);
        EXPECT_EQ(resident->GetTransform().Position(), resident->PersistentPosition());
        EXPECT_TRUE(resident->GetCharacter()->GetAnimator()->GetBool("sit"));
    }

    Ref<PersistentCustomer> resident;
};

TEST_F(PersistentCustomerTest, PaysInPlaceVisitAfterVisitAndIsNeverGivenTwoAtOnce) {
    const CustomerMoodUI& bar = *resident->moodUI;
    EXPECT_THAT(bar.Hearts(), IsEmpty()) << "between visits it has no hearts";
    EXPECT_EQ(resident->GetCharacter()->GetAnimator()->GetInteger("angriness"), 0);
    for (int visit = 0; visit < 2; ++visit) {
        heard.clear();
        Request("orders: [Berth]");
        Request("orders: [Berth]");
        ServeAtHome();

        // Each visit pays from its own first heart, whatever the one before paid.
        StepUntilEvent("customerHeartCheckedout");
        ASSERT_EQ(bar.Hearts().size(), 5u);
        // One heart has been paid at this point, so the first is hidden, the second still shows,
        // and the position for the next payment has moved on to the second.
        EXPECT_FALSE(bar.Hearts()[0]->baseHeart->GetGameObject().IsActiveSelf()) << visit;
        EXPECT_TRUE(bar.Hearts()[1]->baseHeart->GetGameObject().IsActiveSelf()) << visit;
        EXPECT_EQ(bar.FirstHeartPosition(),
                  bar.Hearts()[1]->GetTransform().LocalPosition() * PlaneProjHelper::CanvasScale);
        ExpectAvailableAtHome();
        // Two requests give two exits but one checkout. The early exit, before any heart is paid,
        // accounts for the request that was turned down, since a single request that is given up
        // ends with one exit.
        EXPECT_THAT(heard, ElementsAre("customerExit", "customerHeartCheckedout", "customerHeartCheckedout",
                                       "customerHeartCheckedout", "customerCheckout", "customerExit"));
    }
}

TEST_F(PersistentCustomerTest, ItsSeatStaysUnlitBehindIt) {
    auto& berth = Get<PersistentCustomerSpawnStation>("Berth");
    const auto& light = Get<SimpleInstancedMaterialControl>("Berth");
    // Sent for, and pointed at, the seat stays as it is behind the passenger.
    Request("orders: [Berth]");
    StepUntil([&] { return resident->RequiresHero(); });
    TapOn("Berth");
    berth.OnPointerEnter();
    // Long enough for a highlight to show if pointing at the seat started one.
    StepSeconds(0.2f);
    EXPECT_EQ(light.GetEmission(), 0);
    berth.OnPointerExit();
    StepUntilEvent("customerFinishedWork");
    EXPECT_EQ(light.GetEmission(), 0);
}

TEST_F(PersistentCustomerTest, ComesHomeAfterEachOrderElsewhereEvenAnAutomaticOne) {
    Request("orders: [Desk, Kiosk/AutoPrint, Berth]");
    Serve(resident, "Desk");
    // The automatic order gets no tap; being seen on the Kiosk is enough, and the passenger must
    // then go home by itself for the last order.
    StepUntil([&] { return Get<Station>("Kiosk").GetOccupant() == resident; });
    ServeAtHome();
    ExpectAvailableAtHome();
    EXPECT_TRUE(Get<Station>("Desk").IsFree() && Get<Station>("Kiosk").IsFree());
    EXPECT_EQ(Heard("customerCheckout"), 1);
}

TEST_F(PersistentCustomerTest, GivingUpAtHomeOrAwayEndsTheVisitOnceAndAtHome) {
    Request("orders: [Berth]");
    // Nobody serves the passenger, so this waits until its patience is over.
    ExpectAvailableAtHome();
    EXPECT_THAT(heard, ElementsAre("customerExit"));

    Request("orders: [Desk, Berth]");
    Send(resident, "Desk");
    StepUntil([&] { return resident->RequiresHero(); });
    ExpectAvailableAtHome();
    EXPECT_TRUE(Get<Station>("Desk").IsFree());
    // The list was not cleared, so it holds one exit for each of the two visits, and no checkout.
    EXPECT_THAT(heard, ElementsAre("customerExit", "customerExit"));
}

}  // namespace
