/*
 * Tests how stations are chosen, upgraded and animated, how the waiting room offers seats and
 * murmurs, and how luggage travels through a deposit lane. The tests build a small floor from
 * inline YAML, then drive it by seating and sending passengers, invoking events and stepping time,
 * and look at the scene objects afterwards. Effects that take time are checked after enough steps
 * for them to finish, so the waits are tied to durations such as the murmur's fade. DepositTest
 * brings a passenger up to the end of the kiosk's work in SetUp, and its tests differ in what the
 * passenger does next.
 */
#include "Scripts/Shift/PauseManager.h"
#include "Scripts/Stations/DepositStation.h"
#include "Scripts/Stations/WaitingRoom.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class StationTest : public SmallFloorTest {
protected:
    // Loads the kind by name, so the search runs with the shared asset and not with whatever copy
    // a station may hold. Throws std::runtime_error if no station can be offered.
    static std::string BestOf(std::string_view kind) {
        return Station::GetBestAvailableStationWithParameters(Resources::Load<StationParameters>(kind))
            ->Name();
    }
};

TEST_F(StationTest, TheBestIsTheMostUpgradedThatIsFreeAndInPlay) {
    // A kind of its own, so that only the four stations below compete for it.
    Write("Gate.yaml", "extends: Desk");
    Open(R"(
        - { name: Unbought, template: Place, Station: { parameters: Gate, currentUpgradeLevel: -1 } }
        - { name: Plain, template: Place, Station: { parameters: Gate } }
        - { name: Good, template: Place, Station: { parameters: Gate, currentUpgradeLevel: 2 } }
        - { name: Newest, template: Place, Station: { parameters: Gate, currentUpgradeLevel: 2 } }
        - LevelCustomerList:)");
    const Ref<Customer> customer = Seat("orders: [Desk]");
    std::vector<std::string> chosen;
    // Each pick is reserved before the next. Good and Newest tie at level 2 and the later one
    // wins, then Plain follows at its lower level. By the fourth pick all three are reserved, and
    // the choice returns to Newest; Unbought, at level -1, is never offered.
    for (int i = 0; i < 4; ++i) {
        chosen.push_back(BestOf("Gate"));
        Get<Station>(chosen.back()).ReserveStation(customer);
    }
    EXPECT_THAT(chosen, ElementsAre("Newest", "Good", "Plain", "Newest"));

    // Unlike a reserved station, a disabled one is not even a last resort.
    Get<Station>("Scale").SetEnabled(false);
    EXPECT_THROW(BestOf("Scale"), std::runtime_error);
}

TEST_F(StationTest, AnUpgradeChangesTheLookAndCopiesTheKindIfThereIsOne) {
    // Missing stands ahead of Luggage in the list, so the check on luggagePoint also shows that
    // the upgrade gets past the first entry.
    Write("Polish.yaml", R"(
        type: ShopUpgrade
        inGameSprite: Locations/CheckIn/Art/Furniture/deskTwo
        balloonSprite: Locations/CheckIn/Art/Icons/stamp
        childrenToDeactivate: [Missing, Luggage])");
    LoadScene(R"(
        - template: Levels/Cameras
        - { name: Counter, template: Stations/Station, Station: { parameters: Desk, availableUpgrades: [Polish] } }
        - { name: Stool, template: Stations/Seat, WaitingStation: { parameters: ~, availableUpgrades: [Polish] } })");
    Station& counter = Get<Station>("Counter");
    // Held from before the upgrade, to show below that the stamp sprite went into the station's
    // copy and the shared kind still has none.
    const AssetPtr<StationParameters> kind = counter.parameters;
    counter.ApplyUpgradeLevel(0);
    EXPECT_EQ(counter.GetSprite()->Name(), "deskTwo");
    EXPECT_FALSE(counter.luggagePoint->GetGameObject().IsActiveSelf());
    EXPECT_EQ(counter.GetBallonSprite()->Name(), "stamp");
    EXPECT_FALSE(kind->balloonSprite);
    // The station now holds a copy, yet a search by the shared kind still finds it.
    EXPECT_EQ(BestOf("Desk"), "Counter");

    // The Stool's parameters are null (~ in YAML), so there is nothing to copy; the upgrade warns
    // instead of failing.
    Get<Station>("Stool").ApplyUpgradeLevel(0);
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("Stool has no kind")));
}

TEST_F(StationTest, AStationWithItsOwnCopyOfAKindStillServesThatKind) {
    Open();
    Station& desk = Get<Station>("Desk");
    // From here the station's asset is a different object from the one that BestOf and the
    // passenger's order refer to.
    desk.parameters = CopyAsset(*desk.parameters);
    const Ref<Customer> customer = Seat("hearts: 3, orders: [Desk]");
    EXPECT_EQ(BestOf("Desk"), "Desk");
    Serve(customer, "Desk");
    EXPECT_FALSE(customer->IsAskingForStation());
}

TEST_F(StationTest, UpgradedSeatsAreOfferedFirstAndDisabledOnesNever) {
    Open();
    WaitingRoom& room = *WaitingRoom::Instance();
    Get<Station>("Seat2").SetCurrentUpgradeLevel(1);
    EXPECT_EQ(room.GetFirstEmptyStation()->Name(), "Seat2");
    room.prioritizeUpgradedStations = false;
    EXPECT_EQ(room.GetFirstEmptyStation()->Name(), "Seat1");

    // With Seat1 disabled the new passenger takes Seat2, and no seat is left to offer. IsFull
    // still answers false, so an empty Ref from GetFirstEmptyStation does not mean a full room.
    Get<Station>("Seat1").SetEnabled(false);
    Seat("orders: [Desk]");
    EXPECT_FALSE(room.GetFirstEmptyStation());
    EXPECT_FALSE(room.IsFull());
}

TEST_F(StationTest, TheWaitingRoomMurmursTheLouderTheFullerAndFallsQuietForThePauseAndTheEnd) {
    Open();
    WaitingRoom& room = *WaitingRoom::Instance();
    room.murmurSFX = Resources::Load<Kvo::SFX>("Audio/Customers/Murmur");
    // The waits below are measured against these 2 s: steps of 2 or 3 s let a fade finish, while
    // 0.2 s catches it on the way.
    room.murmurFadeTime = 2;
    StepSeconds(1);
    EXPECT_EQ(room.MurmurVolume(), 0) << "an empty room";
    Seat("hearts: 5, orders: [Desk]");
    StepSeconds(2);
    // Measured rather than written as a number, so the test holds whatever the clip's own volume
    // is. Two passengers should reach twice this.
    const float half = room.MurmurVolume();
    EXPECT_GT(half, 0);
    Seat("hearts: 5, orders: [Desk]");
    StepSeconds(0.2f);
    EXPECT_GT(room.MurmurVolume(), half) << "it swells";
    EXPECT_LT(room.MurmurVolume(), 2 * half);
    StepSeconds(2);
    EXPECT_NEAR(room.MurmurVolume(), 2 * half, 1e-4f);

    PauseManager::SetIsPaused(true);
    // The fade has to go on while the game is paused, or the volume would not reach 0 here.
    StepSeconds(3);
    EXPECT_EQ(room.MurmurVolume(), 0) << "paused";
    PauseManager::SetIsPaused(false);
    StepSeconds(3);
    EXPECT_NEAR(room.MurmurVolume(), 2 * half, 1e-4f);
    Events().endOfShift.Invoke();
    StepSeconds(3);
    EXPECT_EQ(room.MurmurVolume(), 0) << "the shift is over";
}

TEST_F(StationTest, AControllerAnimatesItsStationForThePassengerThere) {
    // The lamp needs both the start trigger and hasService to go on. The parameter begins as
    // false, so the controller has to set it for the Print service as well as fire the trigger.
    Open(R"(
        - name: Lamp
          Animator:
            controller:
              parameters: { start: trigger, leave: trigger, hasService: false }
              states:
                Off: { to: { On: start and hasService } }
                On: { tracks: { scale: 2 }, to: { Off: leave } }
        - LevelCustomerList:
        - name: Booth
          template: Place
          position: [4, 6]
          Station: { parameters: Kiosk }
          StationController:
            animator: /Lamp
            services: [Print]
            triggerWhenCustomerStartsWorking: start
            triggerWhenCustomerLeaves: leave)");
    // Halfway between the unlit scale of 1 and the lit scale of 2.
    const auto isLit = [] { return Get<Transform>("Lamp").LocalScale().x > 1.5f; };
    // Kiosk is of the same kind as Booth but is not the controller's station, so work there must
    // leave the lamp off.
    Send(Seat("hearts: 3, orders: [Kiosk]"), "Kiosk");
    StepUntilEvent("customerStartedWork");
    Step(20);
    EXPECT_FALSE(isLit());

    Send(Seat("hearts: 3, orders: [Kiosk]"), "Booth");
    StepUntilEvent("customerStartedWork");
    Step(20);
    EXPECT_TRUE(isLit());
    StepUntilEvent("customerFinishedWork");
    Step(20);
    EXPECT_FALSE(isLit());
}

/// Baskets go in at the kiosk, and come out at the desk.
class DepositTest : public SmallFloorTest {
protected:
    // The basket goes in at x = 4, is hidden at 3, shows again at 0 and waits at -2. SetUp ends as
    // the kiosk's work does, with the basket still on its way in.
    void SetUp() override {
        Write("Basket.template.yaml", "Deposit: { luggagePosition: . }");
        Open(R"(
            - LevelCustomerList:
            - { name: Booth, template: Place, position: [4, 6], Station: { parameters: Kiosk } }
            - name: Lane
              DepositStation:
                dropSettings:
                  - { station: /Booth, depositSettings: { deposits: { list: [{ service: Print, container: Basket }] } } }
                depositPosition: [4, 7]
                unspawnPosition: [3, 7]
                pickupSettings: [{ station: Desk }]
                respawnPosition: [0, 7]
                pickupPosition: [-2, 7])");
        customer = Seat("hearts: 3, orders: [Kiosk, Desk]");
        // Set before the passenger is sent, so that there is luggage to deposit when the work
        // finishes.
        customer->luggageTransform = suitcase = GameObject::Create("Suitcase").GetTransform();
        Send(customer, "Booth");
        StepUntilEvent("customerFinishedWork");
        basket = Get<DepositStation>("Lane").DepositOf(customer);
    }

    // Comparing x is enough, because the lane's four points share y = 7.
    bool IsShownAt(float x) const {
        return basket->GetGameObject().IsActiveSelf() &&
               std::abs(basket->GetTransform().Position().x - x) < 0.05f;
    }

    Ref<Customer> customer;
    Ref<Transform> suitcase;
    // Turns false once the basket is destroyed, which the tests use to see that it is gone.
    Ref<Deposit> basket;
};

TEST_F(DepositTest, TheLuggageGoesThroughTheLaneAndIsTakenBack) {
    EXPECT_EQ(suitcase->Parent(), &basket->GetTransform());
    StepSeconds(1);
    EXPECT_FALSE(basket->GetGameObject().IsActiveSelf());
    Serve(customer, "Desk");
    Step();
    EXPECT_FALSE(basket);
    // The suitcase was a child of the basket, so it has to be taken out before the basket is
    // destroyed, or it would go too.
    EXPECT_TRUE(suitcase);
    EXPECT_EQ(customer->luggageTransform, suitcase);
}

TEST_F(DepositTest, ABasketThatIsStillGoingInComesOutForAPassengerWhoMovesOnAtOnce) {
    // Sent without a wait, so the basket has to finish going in before it can come out at the
    // pickup point.
    Send(customer, "Desk");
    StepSeconds(1.5f);
    EXPECT_TRUE(IsShownAt(-2));
}

TEST_F(DepositTest, TheBasketGoesWithAPassengerWhoGivesUp) {
    customer->WalkOut(true);
    StepUntilEvent("customerExit");
    Step();
    EXPECT_FALSE(basket);
}

}  // namespace
