/*
 * These tests follow a passenger from written data to the floor: timetable entries are parsed,
 * kinds and outfits drawn, constraints applied, and broken spawner settings reported. Tests that
 * change the spawner write its template before Open builds the floor. Several of them use the log
 * as their evidence, taking the errors or warnings and matching the whole list.
 */
#include <map>
#include <set>

#include "Engine/Figures/FigureRenderer.h"
#include "Support/SmallFloorTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// Logs its name.
class TellingConstraint : public CustomerConstraint {
    void FulFill(Customer&) const override { Log::Warning("{}", Name()); }
};
// Registering lets yaml name this class in a type field, as the constraint test below does.
ENGINE_REGISTER(TellingConstraint);

class SpawnerTest : public SmallFloorTest {
protected:
    void WriteSpawner(std::string_view fields) {
        // Doubled braces come out of the formatting as single ones, so the fields land inside a
        // yaml mapping.
        Write("Customers/Spawner.template.yaml", fmt::format("CustomerSpawner: {{ {} }}", fields));
    }
};

TEST_F(SpawnerTest, ATimetableEntryCanBeWrittenShortOrInFull) {
    Write("Far/Kiosk.yaml", "{ extends: Wait, services: [Help] }");
    // Both spellings must give the same entry: 4.35 becomes 4350, and a bare Desk gets the service
    // Help, which the long form names.
    for (const char* fields :
         {"at: 4.35, hearts: 3, orders: [Desk, Kiosk/AutoPrint]",
          "time: 4350, initialMood: 3, orderList: [Desk/Help, { station: Kiosk, service: AutoPrint }]"}) {
        const CustomerParameters entry = Entry(fields);
        ASSERT_EQ(entry.ToString(), "Customer {Time =4350; mood = 3/5; 2 order(s) }");
        EXPECT_EQ(entry.orderList[0].service->Name(), "Help");
        EXPECT_EQ(entry.orderList[1].service->Name(), "AutoPrint");
    }
    // The name is looked up from the folder of the file it is written in, so Far/Kiosk is found
    // and not the Kiosk outside it.
    const auto order = ReadAs<CustomerParameters::Order>(DataNode::Parse("Kiosk", "Far/Level.scene.yaml"));
    EXPECT_EQ(order.station->Path(), "Far/Kiosk");

    // A misspelt station or service costs its order, not the whole entry, and each leaves one
    // error with a suggestion.
    EXPECT_EQ(Entry("orders: [Kiosc, Kiosk/Prant]").GetOrderCount(), 0);
    EXPECT_THAT(TakeErrors(),
                ElementsAre(HasSubstr("did you mean 'Kiosk'"), HasSubstr("did you mean 'Print'")));
}

TEST_F(SpawnerTest, KindsAndOutfitsComeOutOfBags) {
    WriteSpawner(R"(customers: [
        { template: People/Kinds/Granny, outfits: [People/Outfits/Granny1, People/Outfits/Granny2] },
        { template: People/Kinds/Lawyer, outfits: [People/Outfits/Lawyer1, People/Outfits/Lawyer2] },
        { template: People/Kinds/Skater, outfits: [People/Outfits/Skater1, People/Outfits/Skater2] }])");
    Open();
    std::vector<char> kinds;
    std::map<char, std::vector<std::string>> outfits;
    for (int i = 0; i < 15; ++i) {
        const auto customer = CustomerSpawner::Instance()->InstantiateCustomer<Customer>(nullptr, nullptr);
        const std::string outfit =
            customer->GetCharacter()->GetHeadSkinnedMeshRenderer()->GetMaterial()->Name();
        // The first letter stands for the kind, which works as long as the outfit names of
        // different kinds start differently.
        kinds.push_back(outfit.front());
        outfits[outfit.front()].push_back(outfit);
    }
    EXPECT_EQ(std::set(kinds.begin(), kinds.begin() + 3).size(), 3u);
    EXPECT_EQ(std::ranges::adjacent_find(kinds), kinds.end());
    for (const auto& [kind, worn] : outfits) {
        // Outfits are compared in pairs because each bag holds two. The first and second must
        // differ, but the second and third come from different bags and may be the same.
        for (std::size_t i = 1; i < worn.size(); i += 2) EXPECT_NE(worn[i - 1], worn[i]);
    }
}

TEST_F(SpawnerTest, OnlyTheConstraintsOfTheHighestPriorityAct) {
    WriteSpawner(R"(customers: [{ template: People/Kinds/Granny }],
                    locationConstraints: { type: TellingConstraint, name: Location, priority: 3 })");
    Write("Print.yaml",
          "{ type: SelfTreatment, requiredConstraint: { type: TellingConstraint, name: Service, priority: 3 "
          "} }");
    Open(
        "- LevelCustomerList: { balancingConstraint: { type: TellingConstraint, name: Level, priority: 1 } "
        "}");
    // Clears what opening the floor logged, so that the list below comes from the spawn alone.
    TakeWarnings();
    const Ref<Customer> customer = Spawn("orders: [Desk, Kiosk]");
    EXPECT_THAT(TakeWarnings(), ElementsAre("Location", "Service"));

    // Even null counts as setting the luggage, so the second call must throw.
    customer->SetLuggage(nullptr);
    EXPECT_THROW(customer->SetLuggage(nullptr), std::logic_error);
}

class FailedSpawnTest : public SpawnerTest, public testing::WithParamInterface<const char*> {};
INSTANTIATE_TEST_SUITE_P(Kinds, FailedSpawnTest, testing::Values("customers: []", "customers: [{}]"));

TEST_P(FailedSpawnTest, IsLoggedAndLetsTheShiftEnd) {
    WriteSpawner(GetParam());
    Write("A1.yaml", "{ type: LevelBalancing, showShop: false, serviceDuration: 2000 }");
    Open("- LevelCustomerList: { customerList: [{ at: 0.1, orders: [Desk] }] }");
    // The passenger who could not be made must not keep the shift open after its 2000 of service
    // time.
    StepUntilEvent("endOfShift", 5);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("customer template")));
}

}  // namespace
