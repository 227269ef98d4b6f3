/*
 * Moves luggage along a belt and along the side way that feeds it, and checks positions, turning,
 * waiting and spawning against figures worked out from speeds and distances. A weighed bag starts
 * at the entry, waits, rides to the joining point and is handed over to the belt, which removes it
 * at its end. The shift and station events are invoked by hand, and they decide whether the belt
 * spawns and moves. All the tests share the scene built in the fixture's constructor.
 */
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Luggage/ConveyorEntry.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/Luggage/LuggageConveyor.h"
#include "Scripts/Luggage/MovingLuggage.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Support/EngineTest.h"
#include "Support/IsAt.h"

namespace {

using State = ConveyorEntry::LuggageState;

/// A belt from x 0 to 8 through 4, where a way of two points comes up from below. Nothing runs on a level
/// clock here: there is no level.
class ConveyorTest : public EngineTest {
protected:
    ConveyorTest() {
        Write("OnBelt.template.yaml", "MovingLuggage:");
        Write("Bag.yaml", "{ type: Luggage, templateConveyor: OnBelt }");
        // At speed 2 the belt's 8 units take four seconds, and the way from A over B to P1, 2
        // units long, takes one. The delay range of 3000 to 3001 leaves almost nothing to chance,
        // so bags can be counted by time. Tilt and the turned P2 give the bags angles to turn
        // between.
        LoadScene(R"(
            - name: Belt
              LuggageConveyor:
                conveyorPoints: [./P0, ./P1, ./P2]
                luggageTemplates: [OnBelt]
                luggagesSpeed: 2
                spawnDelay: [3000, 3001]
              children:
                - { name: P0, ConveyorPoint: }
                - { name: P1, position: [4, 0], ConveyorPoint: }
                - { name: P2, position: [8, 0], rotation: [0, 0, 90], ConveyorPoint: }
            - name: Entry
              ConveyorEntry: { path: [./A, ./B], conveyorPoint: /Belt/P1, luggageSpeed: 2, minimalDistanceRight: 1 }
              children:
                - { name: A, position: [4, -2], ConveyorPoint: { rotator: ./Tilt }, children: [{ name: Tilt, rotation: [0, 0, 30] }] }
                - { name: B, position: [4, -1], ConveyorPoint: })");
    }

    static LuggageConveyor& Belt() { return Get<LuggageConveyor>("Belt"); }
    static ConveyorEntry& Entry() { return Get<ConveyorEntry>("Entry"); }
    static Kvo::EventHolder& Events() { return Kvo::GameEventSystem::Events(); }

    void Weigh() { Entry().SpawnLuggage(*Resources::Load<Luggage>("Bag")); }

    /// A bag that stands still on the belt there, for as long as the belt's speed is 0.
    Ref<MovingLuggage> StandingBag(Vector3 position) {
        GameObject& point = GameObject::Create("Standing");
        point.GetTransform().SetPosition(position);
        const Ref<MovingLuggage> bag = Resources::Load<Luggage>("Bag")->InstantiateForConveyor({});
        // Stops the belt and leaves it stopped. The way has a speed of its own, so a weighed bag
        // can still move.
        Belt().luggagesSpeed = 0;
        // The bag is given a new point as its start, which is on neither path, and heads for P2.
        Belt().SetupMovingLuggage(bag, &point.AddComponent<ConveyorPoint>(), Get<ConveyorPoint>("P2"));
        return bag;
    }

    static int OnBelt() { return static_cast<int>(Belt().GetMovingLuggages().size()); }
};

TEST_F(ConveyorTest, AWeighedBagWaitsASecondOfFrameTimeThenRidesTheWayAndTheBeltToItsEnd) {
    Weigh();
    const Ref<MovingLuggage> bag = Entry().GetCurrentLuggage();
    EXPECT_TRUE(bag->GetTransform().IsChildOf(Belt().GetTransform()));
    EXPECT_THAT(bag->GetTransform().Position(), IsAt(4, -2, 0));
    EXPECT_NEAR(bag->GetTransform().LocalEulerAngles().z, 30, 0.01);
    // A second weighing while a bag is on the way must not replace it.
    Weigh();
    EXPECT_EQ(Entry().GetCurrentLuggage(), bag) << "one at a time";

    // Each frame counts its whole milliseconds, 16 of them at 60 a second.
    Step(62);
    EXPECT_EQ(Entry().GetLuggageState(), State::Spawned);
    // 62 frames make 992 ms, just short of the second; two more make 1024 ms and pass it.
    Step(2);
    EXPECT_EQ(Entry().GetLuggageState(), State::Moving);
    // The level clock has stood still, so the wait cannot have depended on it.
    EXPECT_EQ(LevelScheduler::levelTime(), 0);

    StepSeconds(0.25f);
    const float y = bag->GetTransform().Position().y;
    // A quarter of a second at speed 2 is 0.5 units, from -2 to -1.5. The tilt fades evenly from
    // 30 degrees at A to 0 at B, so halfway it is about 15.
    EXPECT_NEAR(y, -1.5, 0.05);
    EXPECT_NEAR(bag->GetTransform().LocalEulerAngles().z, 30 * (-1 - y), 0.5) << "it turns as it goes";
    // The remaining 1.5 units take 0.75 seconds. The other 0.05 seconds already carry the bag
    // about 0.1 along the belt, after the entry has let go of it.
    StepSeconds(0.8f);
    EXPECT_EQ(Entry().GetLuggageState(), State::None);
    EXPECT_FALSE(Entry().GetCurrentLuggage());
    EXPECT_EQ(OnBelt(), 1);

    StepSeconds(1);
    const float x = bag->GetTransform().Position().x;
    // 4, plus the 0.1 from before, plus 2 units in this second. The angle grows towards P2's 90
    // degrees with the share of the way covered, here about 47.
    EXPECT_NEAR(x, 6.1, 0.15);
    EXPECT_NEAR(bag->GetTransform().LocalEulerAngles().z, (x - 4) / 4 * 90, 2);
    StepSeconds(1.1f);
    // The last 1.9 units take 0.95 seconds. At the end the bag is destroyed, which empties this
    // reference too.
    EXPECT_FALSE(bag);
    EXPECT_EQ(OnBelt(), 0);
}

TEST_F(ConveyorTest, LuggageWithoutAModelForTheBeltIsToldOfAndLeavesTheWayFree) {
    Write("Unfinished.yaml", "type: Luggage");
    Entry().SpawnLuggage(*Resources::Load<Luggage>("Unfinished"));
    EXPECT_THAT(TakeErrors(),
                testing::ElementsAre(testing::HasSubstr("Unfinished has no model for the belt")));
    EXPECT_EQ(Entry().GetLuggageState(), State::None);
    // A failed spawn must not keep the entry occupied, so an ordinary bag can follow directly.
    Weigh();
    EXPECT_EQ(Entry().GetLuggageState(), State::Spawned);
}

TEST_F(ConveyorTest, BeltLuggageTooNearOnEitherSideHoldsTheWeighedBag) {
    struct Case {
        float x;
        float left;
        // With 1 unit to keep on the right, a bag at 4.5 is too near and one at 5.1 is not. With a
        // left distance of 0 a bag at 3.5 does not matter; with 1 it holds the other back, and so
        // does one at exactly 4.
        bool holds;
    };
    // The weighed bag waits at x 4, and keeps 1 unit from bags to its right.
    for (const auto& [x, left, holds] : {Case{4.5f, 0, true}, Case{5.1f, 0, false}, Case{3.5f, 0, false},
                                         Case{3.5f, 1, true}, Case{4, 1, true}}) {
        SCOPED_TRACE(testing::Message() << "at " << x << ", left " << left);
        Entry().minimalDistanceLeft = left;
        // The bag stands at y -2, level with the waiting one, so the gap between them lies in x
        // alone.
        const Ref<MovingLuggage> standing = StandingBag({x, -2, 0});
        Weigh();
        StepSeconds(1.2f);
        // After 1.2 seconds the one-second wait is over. A held bag stays Ready, a free one is 0.2
        // seconds into its ride.
        EXPECT_EQ(Entry().GetLuggageState(), holds ? State::Ready : State::Moving);

        Destroy(standing->GetGameObject());
        // Gives the destroyed bag a frame to go before the ride is timed. The 1.2 seconds after
        // that cover the whole way, even for a bag that was held until now.
        Step();
        StepSeconds(1.2f);
        EXPECT_EQ(Entry().GetLuggageState(), State::None) << "it has gone on to the belt";
    }
}

TEST_F(ConveyorTest, TheBeltBringsBagsOnlyWhileTheShiftRunsAndNothingIsBroken) {
    Step(3);
    EXPECT_EQ(OnBelt(), 0);
    Events().startOfShift.Invoke(LevelComposition{});
    Step();
    EXPECT_EQ(OnBelt(), 1) << "the first comes at once";
    StepSeconds(3.2f);
    EXPECT_EQ(OnBelt(), 2);
    const Ref<MovingLuggage> second = Belt().GetMovingLuggages().back();

    Events().stationBreak.Invoke();
    Weigh();
    // Three seconds would be time for another spawn and for the weighed bag's wait, yet the count
    // stays at 2 and the bag gets no further than Ready.
    StepSeconds(3);
    EXPECT_EQ(OnBelt(), 2);
    EXPECT_FALSE(second->IsMoving());
    EXPECT_EQ(Entry().GetLuggageState(), State::Ready) << "nothing joins a broken belt";
    const float halted = second->GetTransform().Position().x;

    Events().stationFixed.Invoke();
    Step();
    EXPECT_TRUE(second->IsMoving());
    EXPECT_NEAR(second->GetTransform().Position().x, halted, 0.05) << "it goes on from where it stood";
    // The time spent broken does not bring a bag at once when the belt starts again.
    EXPECT_EQ(OnBelt(), 2);

    Events().endOfShift.Invoke();
    // Breaking and fixing after the shift has ended must not start the spawning again. Ten seconds
    // are ample for the bags left to ride off.
    Events().stationBreak.Invoke();
    Events().stationFixed.Invoke();
    StepSeconds(10);
    EXPECT_EQ(OnBelt(), 0) << "what was on it rides off, and no more comes";
    EXPECT_EQ(Entry().GetLuggageState(), State::None);
}

TEST_F(ConveyorTest, PointsAfterTheLastOrOffTheWayLeadToItsEnd) {
    GameObject& stray = GameObject::Create("Stray");
    const Ref<ConveyorPoint> elsewhere = &stray.AddComponent<ConveyorPoint>();
    const auto point = [](std::string_view name) { return Ref(&Get<ConveyorPoint>(name)); };

    EXPECT_EQ(Belt().GetNextConveyorPoint(point("P0")), point("P1"));
    // The last point is its own successor, so a bag there has no further target. A point the belt
    // does not know also leads to the end.
    EXPECT_EQ(Belt().GetNextConveyorPoint(point("P2")), point("P2"));
    EXPECT_EQ(Belt().GetNextConveyorPoint(elsewhere), point("P2"));
    EXPECT_EQ(Entry().GetNextPathPoint(point("A")), point("B"));
    // The way ends at the belt point it joins, P1, which is also the answer for a point that is
    // not on the way.
    EXPECT_EQ(Entry().GetNextPathPoint(point("B")), point("P1"));
    EXPECT_EQ(Entry().GetNextPathPoint(elsewhere), point("P1"));
}

}  // namespace
