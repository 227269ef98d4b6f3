#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;

class PersistentCustomerTest : public SmallFloorTest {
protected:
    void SetUp() override {
        Write("Berth.yaml", "{ extends: Desk, customerIsPersistant: true }");
        Open(R"(
            - LevelCustomerList:
            - name: Berth
              template: Place
              position: [5, 6]
              PersistentCustomerSpawnStation: { parameters: Berth, customerWaitingAnimation: sit })");
        resident = Get<Station>("Berth").GetOccupant().As<PersistentCustomer>();
        Record({"customerHeartCheckedout", "customerCheckout", "customerExit"});
    }

    static void Request(std::string_view fields) { Events().findPersistentCustomer.Invoke(Entry(fields)); }

    void ServeAtHome() {
        StepUntil([&] { return resident->RequiresHero(); });
        TapOn("Berth");
        StepUntilEvent("customerFinishedWork");
    }

    void ExpectAvailableAtHome() {
        StepUntil([&] { return resident->IsAvailable(); });
        EXPECT_EQ(Get<Station>("Berth").GetOccupant(), resident);
        EXPECT_EQ(resident->GetTransform().Position(), resident->PersistentPosition());
        EXPECT_TRUE(resident->GetCharacter()->GetAnimator()->GetBool("sit"));
    }

    Ref<PersistentCustomer> resident;
};

TEST_F(PersistentCustomerTest, PaysInPlaceVisitAfterVisitAndIsNeverGivenTwoAtOnce) {
    for (int visit = 0; visit < 2; ++visit) {
        heard.clear();
        Request("orders: [Berth]");
        Request("orders: [Berth]");
        ServeAtHome();
        ExpectAvailableAtHome();
        EXPECT_THAT(heard, ElementsAre("customerExit", "customerHeartCheckedout", "customerHeartCheckedout",
                                       "customerHeartCheckedout", "customerCheckout", "customerExit"));
    }
}

TEST_F(PersistentCustomerTest, ComesHomeAfterEachOrderElsewhereEvenAnAutomaticOne) {
    Request("orders: [Desk, Kiosk/AutoPrint, Berth]");
    Serve(resident, "Desk");
    StepUntil([&] { return Get<Station>("Kiosk").GetOccupant() == resident; });
    ServeAtHome();
    ExpectAvailableAtHome();
    EXPECT_TRUE(Get<Station>("Desk").IsFree() && Get<Station>("Kiosk").IsFree());
    EXPECT_EQ(Heard("customerCheckout"), 1);
}

TEST_F(PersistentCustomerTest, GivingUpAtHomeOrAwayEndsTheVisitOnceAndAtHome) {
    Request("orders: [Berth]");
    ExpectAvailableAtHome();
    EXPECT_THAT(heard, ElementsAre("customerExit"));

    Request("orders: [Desk, Berth]");
    Send(resident, "Desk");
    StepUntil([&] { return resident->RequiresHero(); });
    ExpectAvailableAtHome();
    EXPECT_TRUE(Get<Station>("Desk").IsFree());
    EXPECT_THAT(heard, ElementsAre("customerExit", "customerExit"));
}

}  // namespace
