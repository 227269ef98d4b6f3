/*
 * Follows a passenger's luggage from the decision whether there is any, through the hand and the
 * station's plate, to the belt or a mini game. Constraints decide at spawning or when FulFill is
 * called, and a customer takes one decision, so a level opened with a constraint leaves nothing
 * for a later one to set. Weighing ends the carried model and puts a separate belt model on the
 * way. The fixture writes the luggage, service and constraint assets, and OpenWithBelt builds the
 * level that uses them.
 */
#include "Engine/Interface/Text.h"
#include "Scripts/Luggage/ConveyorEntry.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/Luggage/LuggageConstraint.h"
#include "Scripts/Luggage/MovingLuggage.h"
#include "Scripts/Luggage/RetractableHandle.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::HasSubstr;

/// Red and Blue cases, with a handle, and Weigher, a station whose service takes luggage to the belt.
class LuggageTest : public SmallFloorTest {
protected:
    LuggageTest() {
        Write("Case.template.yaml", R"(
            RetractableHandle: { openedMesh: ./Out, closedMesh: ./In }
            children: [{ name: Out }, { name: In }])");
        Write("OnBelt.template.yaml", "MovingLuggage:");
        Write("Red.yaml", R"(
            type: Luggage
            template3D: Case
            templateConveyor: OnBelt
            miniGames: [{ miniGameRef: Weight, template: Case }])");
        // Blue takes everything from Red, so the two differ just in name and either serves where a
        // test accepts a random pick.
        Write("Blue.yaml", "extends: Red");
        Write(
            "Weigh.yaml",
            "{ type: TreatmentWithLuggage, heroTimedAnimation: { clip: People/Clips/Work, duration: 500 } }");
        Write("Weighing.yaml", "{ extends: Wait, services: [Weigh] }");
        Write("Any.yaml", "{ type: LuggageConstraint, luggages: [Red, Blue] }");
        // Wraps Any in a condition: a customer whose orders include Weigh gets Red or Blue, others
        // get none.
        Write("OnlyWeighed.yaml",
              "{ type: CanHaveLuggageOnlyIfDemandsServices, luggages: Any, services: [Weigh] }");
    }

    /// The shift, with Weigher and its way to the belt, and another way from nowhere.
    void OpenWithBelt(std::string_view customerList) {
        // The belt spawns nothing by itself, so a bag on it comes from weighing. The last entry
        // has no station and no path, yet it hears the weighing event too. An empty customerList
        // leaves the level without a constraint.
        Open(fmt::format(R"(
            - name: Weigher
              template: Place
              position: [6, 6.5]
              Station: {{ parameters: Weighing, luggagePoint: ./Plate }}
              children: [{{ name: Plate, position: [0.5, 0.2] }}]
            - name: Belt
              LuggageConveyor: {{ conveyorPoints: [./In, ./Out], spawnAutomatically: false }}
              children: [{{ name: In, position: [6.5, 8], ConveyorPoint: }}, {{ name: Out, position: [8, 8], ConveyorPoint: }}]
            - name: WeigherWay
              ConveyorEntry: {{ parentStation: /Weigher, path: [./Start], conveyorPoint: /Belt/In }}
              children: [{{ name: Start, position: [6.5, 7], ConveyorPoint: }}]
            - ConveyorEntry: {{ conveyorPoint: /Belt/In }}
            - LevelCustomerList: {})",
                         customerList));
    }

    static Ref<Transform> Carried(Ref<Customer> customer) { return customer->luggageTransform; }
    // Needs luggage made from the Case template, as the handle is dereferenced without a check.
    static bool Retracted(Ref<Transform> luggage) {
        return luggage->GetGameObject().GetComponent<RetractableHandle>()->Retracted();
    }
};

TEST_F(LuggageTest, OnlyThoseWhoAskForTheListedServicesGetLuggageAndItIsDecidedOnce) {
    OpenWithBelt("{ balancingConstraint: OnlyWeighed }");
    const Ref<Customer> unladen = Spawn("orders: [Desk]");
    // Having no luggage is a decision as well: it counts as set although there is none to get.
    EXPECT_TRUE(unladen->LuggageHasBeenSet());
    EXPECT_FALSE(unladen->GetLuggage());
    EXPECT_FALSE(Carried(unladen));

    const Ref<Customer> laden = Spawn("orders: [Desk, Weighing/Weigh]");
    ASSERT_TRUE(laden->GetLuggage());
    EXPECT_THAT(laden->GetLuggage()->Name(), testing::AnyOf("Red", "Blue"));
    // The model hangs on the character's right hand, with the handle out while it is carried.
    EXPECT_EQ(Carried(laden)->Parent(), laden->GetCharacter()->rightHand);
    EXPECT_FALSE(Retracted(Carried(laden)));

    try {
        Resources::Load<CustomerConstraint>("Any")->FulFill(*laden);
        // Reached when nothing was thrown; without it the test would pass in silence.
        ADD_FAILURE() << "a second decision went through";
    } catch (const std::logic_error& error) {
        EXPECT_EQ(error.what(), "customer " + laden->Name() + " already has been set a luggage");
    }
}

TEST_F(LuggageTest, AConstraintOfConstraintsLetsOneDrawnAtRandomDecide) {
    Write("Reds.yaml", "{ type: LuggageConstraint, luggages: [Red] }");
    Write("Empty.yaml", "type: LuggageConstraint");
    // With no constraint in the level, customers spawn undecided. Otherwise the FulFill below
    // would be a second decision and throw.
    OpenWithBelt("");
    const struct {
        std::string_view constraint;
        std::string_view luggage;
    } cases[] = {
        {"{ type: LuggageConstraint }", ""},
        {"{ type: LuggageConstraint, compositeConstraint: [Reds] }", "Red"},
        {"{ type: LuggageConstraint, compositeConstraint: [Empty] }", ""},
        {"{ type: LuggageConstraint, luggages: [Blue], compositeConstraint: [Empty] }", ""},
    };
    for (int i = 0; i < std::ssize(cases); ++i) {
        SCOPED_TRACE(cases[i].constraint);
        Write(fmt::format("Rule{}.yaml", i), cases[i].constraint);
        const Ref<Customer> customer = Spawn("orders: [Desk]");
        Resources::Load<CustomerConstraint>(fmt::format("Rule{}", i))->FulFill(*customer);
        EXPECT_TRUE(customer->LuggageHasBeenSet());
        EXPECT_EQ(customer->GetLuggage() ? customer->GetLuggage()->Name() : "", cases[i].luggage);
    }
}

TEST_F(LuggageTest, ABagIsPutDownAtTheStationAndOnceWeighedLeavesTheHandForTheWayToTheBelt) {
    OpenWithBelt("{ balancingConstraint: Any }");
    const Ref<Customer> customer = Seat("orders: [Weighing]");
    const Ref<Transform> bag = Carried(customer);
    Send(customer, "Weigher");
    // By the time the passenger needs the hero, the bag has moved from the hand to the station's
    // luggagePoint.
    StepUntil([&] { return customer->RequiresHero(); });
    EXPECT_EQ(bag->Parent()->Name(), "Plate");

    Record({"customerLuggageWeighted"});
    TapOn("Weigher");
    StepUntilEvent("customerFinishedWork");
    // Allows one more frame after the event before the old model is expected to be gone.
    Step();
    EXPECT_EQ(Heard("customerLuggageWeighted"), 2) << "each way tells of it";
    // The carried model is destroyed, not moved to the belt. What is on the way now is a new
    // object made from the OnBelt template.
    EXPECT_FALSE(bag);
    EXPECT_FALSE(Carried(customer));
    const Ref<MovingLuggage> onTheWay = Get<ConveyorEntry>("WeigherWay").GetCurrentLuggage();
    ASSERT_TRUE(onTheWay);
    // Start and the belt's In share x 6.5, so this holds wherever on the way the bag has got to.
    // Its parent is the belt from the beginning.
    EXPECT_NEAR(onTheWay->GetTransform().Position().x, 6.5, 1e-3);
    EXPECT_EQ(onTheWay->GetTransform().Parent()->Name(), "Belt");

    Events().customerLuggageWeighted.Invoke(nullptr);  // as a game may, with no passenger
    StepSeconds(3);
    // The event without a passenger must neither fail nor disturb the bag, which still reaches the
    // belt and frees the way.
    EXPECT_EQ(Get<ConveyorEntry>("WeigherWay").GetLuggageState(), ConveyorEntry::LuggageState::None);
}

TEST_F(LuggageTest, AHandleGoesInWhenTheBagIsSetDownAndOutWhenItIsTakenUp) {
    OpenWithBelt("{ balancingConstraint: Any }");
    const Ref<Customer> customer = Spawn("orders: [Desk]");
    const Ref<Transform> bag = Carried(customer);
    const Ref<Transform> tray = &Get<Transform>("Weigher/Plate");

    // Depositing hands back the same model and clears the customer's own reference, so the caller
    // has to keep it to be able to return it.
    EXPECT_EQ(customer->DepositLuggage(tray), bag);
    EXPECT_TRUE(Retracted(bag));
    EXPECT_FALSE(bag->GetGameObject().GetComponent<RetractableHandle>()->openedMesh->IsActiveSelf());
    EXPECT_FALSE(Carried(customer));

    // Picking up undoes both steps: the handle comes out and the bag hangs on the hand again.
    customer->PickupLuggage(bag);
    EXPECT_FALSE(Retracted(bag));
    EXPECT_EQ(bag->Parent(), customer->GetCharacter()->rightHand);
}

TEST_F(LuggageTest, AGameWithoutAModelOfTheLuggageSaysSoInADialog) {
    OpenWithBelt("");
    const AssetPtr<Luggage> red = Resources::Load<Luggage>("Red");
    // Red lists a model for the game Weight, so this succeeds and shows that the failure below is
    // due to the name Size alone.
    const Ref<GameObject> shown = red->InstantiateForMiniGame(&Get<Transform>("Weigher"), "Weight");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->GetComponent<RetractableHandle>());

    EXPECT_FALSE(red->InstantiateForMiniGame(&Get<Transform>("Weigher"), "Size"));
    // The call returns nothing at once; the dialog is given half a second to appear.
    StepSeconds(0.5f);
    const Ref<GameObject> dialog = FindObject("Error");
    ASSERT_TRUE(dialog);
    std::string texts;
    // Joins every text in the dialog, so the checks do not depend on which element holds the
    // message and which the button.
    for (const Ref<Text>& text : dialog->GetComponentsInChildren<Text>()) texts += text->text + "\n";
    EXPECT_THAT(texts, HasSubstr("Could not find a luggage representation of Red for minigame Size"));
    EXPECT_THAT(texts, HasSubstr("OK"));
    TakeWarnings();
}

}  // namespace
