/*
 * Checks how characters walk to a destination: their route, speed, facing, drawing order and
 * events, and what a cut scene or a missing path does to the walk. Most tests place a walker, hand
 * it a destination with Send, step until its finished count rises, and measure how far it is from
 * the target. Targets are given as screen points and go through At before they are compared with
 * world positions. The last test seats a customer on a small floor instead and starts and ends the
 * cut scene by events.
 */
#include "Engine/Figures/Figure.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Scripts/Characters/CinematicCharacter.h"
#include "Scripts/Characters/Customer/States/AskForStationState.h"
#include "Scripts/Characters/HallTest.h"
#include "Scripts/Projection/ProjectedNavmesh.h"
#include "Scripts/Stations/WaitingRoom.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// Screen points on the two sides of the counter. The path between them bends, which the tests of
// turning and of speed rely on.
const Vector2 beforeCheckout{8.9f, 0.6f};
const Vector2 behindCheckout{8.8f, 2.2f};

class WalkingTest : public HallTest {
protected:
    static void Send(Walker& walker, DestinationRef destination) {
        walker.Machine().changeState(std::make_shared<MoveToParam>(std::move(destination)));
    }
    static float DistanceTo(const Component& person, Vector2 screen) {
        return glm::distance(person.GetTransform().Position(), At(screen));
    }
    static Vector3 Facing(CharacterBehaviour& actor) {
        return actor.GetCharacter()->characterTransform->Forward();
    }
};

TEST_F(WalkingTest, GoesRoundTheCounterFromBeforeItToBehindIt) {
    Walker& walker = PlaceWalker<DeliveryManMoveToState>(beforeCheckout);
    // Positive while the walker is drawn over the counter, negative once the counter is drawn over
    // the walker.
    const auto orderOverCounter = [&] {
        return walker.GetComponent<Figure>()->SortingOrder() - Get<SpriteRenderer>("Checkout").SortingOrder();
    };
    Send(walker, Spot(behindCheckout));
    Step();
    EXPECT_GT(orderOverCounter(), 0);

    Vector3 facing = Facing(walker);
    StepUntil([&] {
        EXPECT_FALSE(Get<ProjectedNavmesh>("Checkout").IsUnder(walker.GetTransform().Position()));
        // std::exchange gives the facing of the step before and stores the present one, so the dot
        // product of these two directions is the cosine of the turn made in one step.
        const float cosine = glm::dot(std::exchange(facing, Facing(walker)), Facing(walker));
        // A greater cosine means a smaller angle, so this limits the turn to 1600 degrees a
        // second, with 0.1 degree to spare. A frame of 0.02 s, for example, would allow 32.1
        // degrees.
        EXPECT_GT(cosine, std::cos(glm::radians(1600 * frameTime + 0.1f)));
        EXPECT_EQ(walker.GetCharacter()->run, walker.finished == 0);
        return walker.finished > 0;
    });
    // Turning is limited per frame, so the final facing, along negative z, is checked only some
    // steps after the arrival.
    Step(10);
    EXPECT_LT(DistanceTo(walker, behindCheckout), 1e-4f);
    EXPECT_LT(orderOverCounter(), 0);
    EXPECT_NEAR(Facing(walker).z, -1, 1e-4f);
}

TEST_F(WalkingTest, KeepsItsSpeedRoundCornersHoweverLongTheStep) {
    const PlaneProj& plane = *PlaneProj::Instance();
    const NavMeshPath path =
        NavMesh::CalculatePath(plane.ScreenToNavmesh(beforeCheckout), plane.ScreenToNavmesh(behindCheckout));
    // More than three corners means at least two bends between start and end; on a straight path
    // the test would say nothing about corners.
    ASSERT_GT(path.corners.size(), 3u);

    // The machine is updated by hand with a time of stride / speed, so one update is worth one
    // stride. A path 3.3 long would take ceil(3.3 / 0.7) + 1 = 6 steps at 0.7, and 2 steps at 50.
    // Distance lost or gained at a corner would change the count.
    for (const float stride : {0.05f, 0.7f, 50.f}) {
        Walker& walker = PlaceWalker<DeliveryManMoveToState>(beforeCheckout);
        Send(walker, Spot(behindCheckout));
        int steps = 0;
        for (; walker.finished == 0 && steps < 1000; ++steps)
            walker.Machine().update(stride / walker.Speed());
        // What is shown trails by one step.
        EXPECT_EQ(steps, std::ceil(PathLength(path.corners) / stride) + 1) << stride;
    }
}

TEST_F(WalkingTest, EndsAtThePointEvenOffTheGroundUnderEitherUpdate) {
    // The toggle runs after each round, so the two rounds cover both kinds of update and the
    // second toggle puts back the static setting.
    for (int mode = 0; mode < 2; ++mode, MoveToState::ToggleNavigationUpdate()) {
        Walker& walker = PlaceWalker<DeliveryManMoveToState>(beforeCheckout);
        Send(walker, Spot(behindCheckout));
        StepUntil([&] { return walker.finished == 1; });
        EXPECT_LT(DistanceTo(walker, behindCheckout), 1e-3f) << MoveToState::NavigationType();
    }
    const Vector2 runway{8, 40};
    Walker& walker = PlaceWalker<DeliveryManMoveToState>({8, 4});
    Send(walker, Spot(runway));
    // Nothing has finished right after Send, so this target is walked to, unlike the one without a
    // path in a later test, where the arrival is immediate.
    EXPECT_EQ(walker.finished, 0);
    StepUntil([&] { return walker.finished == 1; });
    EXPECT_LT(DistanceTo(walker, runway), 1e-3f);
}

TEST_F(WalkingTest, TheHeroineTellsOfAWalkEvenIfSheIsThereAlready) {
    Walker& hero = PlaceWalker<HeroMoveToState>();
    Record({"heroStartsMoving", "heroArrivedAtDestination", "heroStoppedMoving"});
    // She is sent to where she already stands. All three events come within Send, in the order of
    // a real walk and without a step.
    Send(hero, Spot({0, 4}));
    EXPECT_THAT(heard, ElementsAre("heroStartsMoving", "heroArrivedAtDestination", "heroStoppedMoving"));
    EXPECT_FALSE(hero.GetCharacter()->run);
}

TEST_F(WalkingTest, WithoutAPathTheHeroineErrsAndOthersArriveAnyway) {
    // No path leads from this point to the counter.
    const Vector2 nowhere{0, 80};
    Record({"heroMistake"});
    Walker& hero = PlaceWalker<HeroMoveToState>(nowhere);
    Send(hero, Spot(behindCheckout));
    EXPECT_THAT(heard, ElementsAre("heroMistake"));
    EXPECT_FALSE(hero.GetCharacter()->run);

    Walker& other = PlaceWalker<DeliveryManMoveToState>(nowhere);
    Send(other, Spot(behindCheckout));
    // A request with no destination also counts as finished, hence 2, and leaves the walker at the
    // target where the first request had put it without a step.
    Send(other, nullptr);
    EXPECT_EQ(other.finished, 2);
    EXPECT_LT(DistanceTo(other, behindCheckout), 1e-4f);
    // Exactly these three errors are expected, in this order: two for missing paths and one for
    // the missing destination.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Path to destination nav is invalid for Tilda("),
                                          HasSubstr("is invalid"), HasSubstr("has no destination")));
}

TEST_F(WalkingTest, AnExtraWalksOnlyInACutSceneAndEveryoneElseOnlyOutsideOne) {
    auto& extra = Place("Kinds/Tourist", {-2, 4}).GetGameObject().AddComponent<CinematicCharacter>();
    extra.CinematicMoveTo(At({2, 4.25f}), 2);
    Step();
    // Outside a cut scene the request leaves the extra idle, exactly where it was placed.
    EXPECT_EQ(extra.GetCurrentStateType(), typeid(IdleState));
    EXPECT_EQ(DistanceTo(extra, {-2, 4}), 0);

    SetCutScene(true);
    Walker& walker = PlaceWalker<DeliveryManMoveToState>({0, 4});
    Send(walker, Spot(behindCheckout));
    extra.CinematicMoveTo(At({2, 4.25f}), 0);
    StepSeconds(1);
    // One second takes the extra from x = -2 to about 0, half-way to x = 2, while the walker sent
    // off in the same cut scene hasn't moved at all.
    EXPECT_NEAR(extra.GetTransform().Position().x, 0, 0.05f);
    EXPECT_EQ(DistanceTo(walker, {0, 4}), 0);
}

}  // namespace

namespace {

class PassengerWalkTest : public SmallFloorTest {};

/// Sent to the seat it is on, it arrives as it sets off, and sits on.
TEST_F(PassengerWalkTest, AnArrivalDuringACutSceneWaitsForItsEnd) {
    Open();
    const Ref<Customer> customer = Seat("orders: [Desk]");
    const Animator& animator = *customer->GetCharacter()->GetAnimator();
    const auto sendToSeat = [&] {
        customer->GiveWaitingStation(customer->currentStation().As<WaitingStation>());
    };
    sendToSeat();
    // Outside a cut scene the arrival is dealt with inside the call, so the customer asks for a
    // station before any step.
    EXPECT_TRUE(customer->CurrentState<AskForStationState>());
    EXPECT_TRUE(animator.GetBool("sit"));

    Events().introStarted.Invoke();
    Step();
    sendToSeat();
    StepSeconds(1);
    // During the cut scene the customer stays in MoveToState even after a second, though there is
    // no way to go, and it must not stand up meanwhile.
    EXPECT_EQ(customer->GetCurrentStateType(), typeid(MoveToState));
    EXPECT_TRUE(animator.GetBool("sit"));

    Events().introFinished.Invoke();
    Step(2);
    EXPECT_TRUE(customer->CurrentState<AskForStationState>());
    EXPECT_TRUE(animator.GetBool("sit"));
}

}  // namespace
