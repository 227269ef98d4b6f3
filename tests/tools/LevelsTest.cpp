/*
 * Checks the playtest program from two sides: what its content check says of levels with a known
 * flaw, and how its simulated players get through a sound one. The constructor copies the game's
 * data and lays a test location over it, with stations and the goods they hand out. WriteLevels
 * then adds the levels and the list that names them, and CheckContent or PlayLevel runs the
 * program on the result. Files that a test writes for itself must be there before that run. Both
 * return the printed text, with "failed" at its end when the exit status is bad.
 */
#include "Support/EngineTest.h"
#include "Support/Tools.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

/// The game's content, with a location of its own in place of the game's floors: a bare floor whose
/// stations are named after their kinds. The Desk helps; the Bar pours tea from a shelf of one cup and a
/// crate, the Bakery serves buns from an oven that bakes the dough of its cooker, the Kitchen soup, from
/// potatoes and leeks in that order, and the Gate stamps a pass with a gesture of every kind.
class LevelsTest : public EngineTest {
protected:
    LevelsTest() {
        // The copy has to come before the other files, as the manifest written next replaces the
        // one in it and leaves just the world map and the test location to visit.
        std::filesystem::copy(Built("data"), scratch / "data", std::filesystem::copy_options::recursive);
        Write("LevelsManifest.yaml", R"(
            type: LevelsManifest
            startScene: Start/Start
            firstLocation: Locations/WorldMap/WorldMap
            locations: [Locations/WorldMap/WorldMap, Test/Location])");
        Write("Test/Help.yaml",
              "{ type: Treatment, heroTimedAnimation: { clip: People/Clips/Work, duration: 500 } }");
        for (const char* product : {"Tea", "Dough", "Bun", "Soup", "Cake"})
            Write(fmt::format("Test/{}.yaml", product), "{ type: Product, sprite: Products/Stock/stock1 }");
        Write("Test/PourTea.yaml", "{ type: ProductRequest, product: Test/Tea }");
        Write("Test/HandBun.yaml", "{ type: ProductRequest, product: Test/Bun }");
        Write("Test/HandSoup.yaml", "{ type: ProductRequest, product: Test/Soup }");
        Write("Test/HandCake.yaml", "{ type: ProductRequest, product: Test/Cake }");
        Write("Test/Desk.yaml", "{ extends: Stations/Kinds/Station, services: [Test/Help] }");
        Write("Test/Bar.yaml", "{ extends: Stations/Kinds/Station, services: [Test/PourTea] }");
        Write("Test/Bakery.yaml", "{ extends: Stations/Kinds/Station, services: [Test/HandBun] }");
        Write("Test/Kitchen.yaml", "{ extends: Stations/Kinds/Station, services: [Test/HandSoup] }");
        // Neither the Cafe nor Absent stands on the floor. A level may bring a Cafe of its own,
        // while an order for Absent finds no station at all.
        Write("Test/Cafe.yaml", "{ extends: Stations/Kinds/Station, services: [Test/HandCake] }");
        Write("Test/Absent.yaml", "{ extends: Stations/Kinds/Station, services: [Test/Help] }");
        // Six steps, each of another gestureType, so one stamp at the Gate takes a player through
        // all six.
        Write("Test/Gestures.yaml", R"(
            type: SimpleGame
            gesturesParameters:
              - { gestureType: SingleSwipe }
              - { gestureType: LoopCircle, repeatCount: 2, startAngle: 90 }
              - { gestureType: GaugeTouch }
              - { gestureType: LoopSwipe, repeatCount: 2, swipeDirection: 1 }
              - { gestureType: GaugeSwipe }
              - { gestureType: GaugeCircle, startAngle: 90 })");
        Write("Test/Stamp.yaml", R"(
            type: Treatment
            heroTimedAnimation: { clip: People/Clips/Work, duration: 500 }
            resultGame: { gameTemplate: Test/Gestures })");
        Write("Test/Gate.yaml", "{ extends: Stations/Kinds/Station, services: [Test/Stamp] }");
        Write("Test/Place.template.yaml", R"(
            template: Stations/Station
            SpriteRenderer: { sprite: Products/Stock/stock1 }
            Station: { parameters: Test/Desk })");
        // Objects find each other by path here, so a new name for the Shelf, the Potatoes or a
        // seat has to change in the references too. A bun takes two steps: the cooker gives Dough,
        // and the Oven turns it into Test/Bun. The ground reaches from -9 to 9 across and from 0.5
        // to 8 upwards, and the places lie within it, as they must to be walked to.
        Write("Test/Floor.scene.yaml", R"(
            - NavMeshSurface:
              NavmeshGround:
              ProjectedNavmesh: { vertices: [[-9, 0.5], [9, 0.5], [9, 8], [-9, 8]] }
            - name: Spawner
              template: Customers/Spawner
              CustomerSpawner: { spawnPoints: [-8, 4], exitPoints: [8, 4], angryExitPoints: [-8, 5] }
            - { template: People/Hero, position: [0, 5] }
            - { name: Desk, template: Test/Place, position: [-6, 6] }
            - { name: Bar, template: Test/Place, position: [-2.5, 6], Station: { parameters: Test/Bar } }
            - { name: Bakery, template: Test/Place, position: [1, 6], Station: { parameters: Test/Bakery } }
            - { name: Kitchen, template: Test/Place, position: [4.5, 6], Station: { parameters: Test/Kitchen } }
            - { name: Gate, template: Test/Place, position: [-6.5, 4], Station: { parameters: Test/Gate } }
            - name: Shelf
              template: Products/Item
              position: [-2, 3.5]
              SpriteRenderer: { sprite: Products/Stock/stock1 }
              ProductButton: { loot: Test/Tea, hasStock: true, initialQuantity: 1, maxQuantity: 1 }
            - name: Crate
              template: Products/Restock
              position: [-3.5, 3.5]
              SpriteRenderer: { sprite: Products/Stock/stock1 }
              RestockButton: { restock: { itemButtons: [/Shelf] } }
            - { name: Potatoes, template: Products/Item, position: [0, 3.5], IngredientButton: , SpriteRenderer: { sprite: Products/Stock/stock1 } }
            - { name: Leeks, template: Products/Item, position: [1.5, 3.5], IngredientButton: , SpriteRenderer: { sprite: Products/Stock/stock1 } }
            - { name: Dough, template: Products/Cooker, position: [3.5, 3.5], CookerButton: { cookingItem: Test/Dough } }
            - name: Oven
              template: Products/SelfCooker
              position: [5, 3.5]
              SelfCookingItemButton: { cookingToLootItems: [{ cookingItem: Test/Dough, loot: Test/Bun }] }
            - name: Stove
              CompoundAssembler:
                recipes:
                  - steps: [{ button: /Potatoes, balloonSprite: Products/Stock/stock2 }, { button: /Leeks, balloonSprite: Products/Stock/stock3 }]
                    lootResult: Test/Soup
            - { name: Seat1, template: Stations/Seat, position: [-7, 1.5], SpriteRenderer: { sprite: Products/Stock/stock1 } }
            - { name: Seat2, template: Stations/Seat, position: [-5.5, 1.5], SpriteRenderer: { sprite: Products/Stock/stock1 } }
            - WaitingRoom: { stations: [/Seat1, /Seat2], extraCustomerPoint: [-8, 3] }
            - { name: Checkout, template: Stations/Checkout, position: [7, 1.5], SpriteRenderer: { sprite: Products/Stock/stock1 } }
            )");
    }

    /// Levels of the test location, each a name and the objects of its scene.
    void WriteLevels(const std::vector<std::pair<std::string, std::string>>& levels) {
        std::string names;
        for (const auto& [name, scene] : levels) {
            // Twenty seconds of service, counted in milliseconds, which leaves time for the latest
            // passenger of these tests, at 14 s, to arrive.
            Write("Test/" + name + ".yaml",
                  "{ type: LevelBalancing, showShop: false, serviceDuration: 20000 }");
            Write("Test/" + name + ".scene.yaml", scene);
            // The inner brackets build a std::string first, since the separator and "Test/" are
            // plain literals that can't be added. Two names give "Test/Told, Test/Untold", and no
            // names leave the list empty.
            names += (names.empty() ? "" : ", ") + ("Test/" + name);
        }
        Write("Test/Location.yaml",
              fmt::format("{{ type: Location, commonScenes: [Levels/Level, Test/Floor], levels: [{}] }}",
                          names));
    }

    std::string CheckContent() { return RunTool({Built("playtest"), "content", "--data", scratch / "data"}); }

    // The level goes by its bare name, such as Rush, without the folder that the location's list
    // needs.
    std::string PlayLevel(const std::string& name, const std::string& player) {
        return RunTool({Built("playtest"), "level", name, "--data", scratch / "data", "--player", player});
    }
};

TEST_F(LevelsTest, ContentFindsWhatAPassengerCanNotGet) {
    // Unoffered and Unmade differ in where the chain breaks: no station is an Absent, while the
    // Cafe stands in its level and offers a cake that nothing there yields. The Island at x = 14
    // is 5 beyond the edge of the ground, so its points for the hero and for customers are both
    // out of reach.
    WriteLevels({
        {"Fine", "- LevelCustomerList: { customerList: [{ at: 1, orders: [Desk] }] }"},
        {"Unoffered", "- LevelCustomerList: { customerList: [{ at: 1, orders: [Absent] }] }"},
        {"Unmade", R"(
            - LevelCustomerList: { customerList: [{ at: 1, orders: [Desk, Cafe] }] }
            - { name: Cafe, template: Test/Place, position: [8, 6], Station: { parameters: Test/Cafe } })"},
        {"Unreachable", R"(
            - LevelCustomerList: { customerList: [{ at: 1, orders: [Desk] }] }
            - { name: Island, template: Test/Place, position: [14, 6] })"},
    });
    const std::string said = CheckContent();
    EXPECT_THAT(said, AllOf(HasSubstr("Unoffered: no Absent offers Help, for the passenger at 1000 ms"),
                            HasSubstr("Unmade: Cake is asked for, but can't be made there"),
                            HasSubstr("Unreachable: nobody can walk to heroPoints[0] of Island"),
                            HasSubstr("Unreachable: nobody can walk to customerPoints[0] of Island"),
                            Not(HasSubstr("Fine:")), EndsWith("failed")));
}

TEST_F(LevelsTest, ContentFindsATimetableOutOfOrder) {
    // Times have to rise down the list. The message names the passenger at 4000 ms, the second
    // entry, and not the one at 9000 ms before it.
    WriteLevels(
        {{"Backwards",
          "- LevelCustomerList: { customerList: [{ at: 9, orders: [Desk] }, { at: 4, orders: [Desk] }] }"}});
    EXPECT_THAT(CheckContent(),
                AllOf(HasSubstr("Customer {Time =4000; mood = 1/5; 1 order(s) } is listed after a later one"),
                      EndsWith("failed")));
}

/// A belt, a service that takes luggage, or a passenger who is given some makes every passenger's luggage
/// someone's to decide, and only once: weighing decides it, and so may the level, at its side or beneath it.
TEST_F(LevelsTest, ContentFindsLuggageThatIsNotDecidedOnce) {
    // Tote and Bags name no priority and so rank alike, while Light at -1 lies beneath them. Weigh
    // decides the luggage through its requiredConstraint; Drop takes luggage but settles nothing
    // about it.
    Write("Test/Tote.yaml", "{ type: LuggageConstraint }");
    Write("Test/Bags.yaml", "{ type: LuggageConstraint }");
    Write("Test/Light.yaml", "{ type: LuggageConstraint, priority: -1 }");
    Write("Test/Weigh.yaml", R"({ type: Treatment, requiredConstraint: Test/Tote,
                                 heroTimedAnimation: { clip: People/Clips/Work, duration: 500 } })");
    Write("Test/Drop.yaml", R"({ type: TreatmentWithLuggage,
                                heroTimedAnimation: { clip: People/Clips/Work, duration: 500 } })");
    Write("Test/Scale.yaml", "{ extends: Stations/Kinds/Station, services: [Test/Weigh, Test/Drop] }");
    // It ends with a line break because the timetable is added behind it as the next item of the
    // same YAML list.
    const std::string scale =
        "- { name: Scale, template: Test/Place, position: [7, 6], Station: { parameters: Test/Scale } }\n";
    const auto timetable = [](std::string_view fields) {
        return fmt::format("- LevelCustomerList: {{ {} }}", fields);
    };
    // An order for plain Scale counts as weighing here, and Scale/Drop picks the other service. In
    // Mixed the passenger at 2000 ms only visits the Desk and still needs a decision, as the rule
    // holds for all passengers of a level. Overpacked has two deciders of equal rank, Bags from
    // the level and Tote from weighing. Ranked is allowed, since Tote outranks Light.
    WriteLevels({
        {"Unpacked", "- LuggageConveyor:\n" + timetable("customerList: [{ at: 1, orders: [Desk] }]")},
        {"Unweighed", scale + timetable("customerList: [{ at: 1, orders: [Scale/Drop] }]")},
        {"Mixed", scale + timetable("customerList: [{ at: 1, orders: [Scale] }, { at: 2, orders: [Desk] }]")},
        {"Overpacked",
         scale + timetable("balancingConstraint: Test/Bags, customerList: [{ at: 1, orders: [Scale] }]")},
        {"Ranked",
         scale + timetable("balancingConstraint: Test/Light, customerList: [{ at: 1, orders: [Scale] }]")},
    });
    EXPECT_THAT(CheckContent(),
                AllOf(HasSubstr("Unpacked: nothing decides the luggage of the passenger at 1000 ms"),
                      HasSubstr("Unweighed: nothing decides the luggage of the passenger at 1000 ms"),
                      HasSubstr("Mixed: nothing decides the luggage of the passenger at 2000 ms"),
                      Not(HasSubstr("Mixed: nothing decides the luggage of the passenger at 1000 ms")),
                      HasSubstr("Overpacked: Bags and Tote decide the luggage of the passenger at 1000 ms"),
                      Not(HasSubstr("Ranked:")), EndsWith("failed")));
}

/// A cooker that keeps no stock is ready when it holds one, which its maximum must allow.
TEST_F(LevelsTest, ContentFindsACookerThatCanNeverBeReady) {
    // The location stays without levels: the check has to reach the scene below although no level
    // lists it, and its messages begin with that scene's path.
    WriteLevels({});
    // Plain and Ready differ in their template alone, so it is Products/Cooker that must bring a
    // maxQuantity of 1 or more. Stocked is exempt because it keeps stock, and Machine sets 0 over
    // whatever its template says.
    Write("Test/Cookers.scene.yaml", R"(
        - { name: Plain, template: Products/Item, CookerButton: { cookingItem: Test/Dough } }
        - { name: Ready, template: Products/Cooker, CookerButton: { cookingItem: Test/Dough } }
        - { name: Stocked, template: Products/Item, CookerButton: { cookingItem: Test/Dough, hasStock: true, initialQuantity: 2, maxQuantity: 2 } }
        - name: Machine
          template: Products/SelfCooker
          SelfCookingItemButton: { maxQuantity: 0, cookingToLootItems: [{ cookingItem: Test/Dough, loot: Test/Bun }] })");
    EXPECT_THAT(
        CheckContent(),
        AllOf(HasSubstr("Test/Cookers: /Plain keeps no stock, so it needs a maxQuantity of at least 1"),
              HasSubstr("Test/Cookers: /Machine keeps no stock, so it needs a maxQuantity of at least 1"),
              Not(HasSubstr("Ready keeps")), Not(HasSubstr("Stocked keeps")), EndsWith("failed")));
}

TEST_F(LevelsTest, ContentFindsAnObjectiveWithoutItsWords) {
    const std::string passenger = "- LevelCustomerList: { customerList: [{ at: 1, orders: [Desk] }] }\n";
    const std::string objective =
        passenger + "- DataObjective: { tracker: { type: GoldHeartsTracker, maxCount: 1 } }";
    // Told and Untold share one scene and differ only in their parameters. The loop below must
    // follow WriteLevels, which writes plain parameters for each level and would wipe out the
    // descriptions.
    WriteLevels({{"Told", objective}, {"Untold", objective}, {"Empty", passenger}});
    for (const char* name : {"Told", "Empty"}) {
        Write(fmt::format("Test/{}.yaml", name), R"(
            { type: LevelBalancing, showShop: false, serviceDuration: 20000,
              objectiveDescription: Objective_GoldenPassengers })");
    }
    // "Told:" with a capital T doesn't match inside "Untold:", so the check for silence speaks of
    // Told alone.
    EXPECT_THAT(CheckContent(),
                AllOf(HasSubstr("Untold: its objective has no objectiveDescription to tell it"),
                      HasSubstr("Empty: its objectiveDescription tells of no objective"),
                      Not(HasSubstr("Told:")), EndsWith("failed")));
}

TEST_F(LevelsTest, PlayersServeEveryKindOfOrder) {
    // Tea is ordered at 1 s and at 9 s, but the Shelf begins with one cup and holds no more, so
    // the second order needs the Crate. Together the six passengers call on the Desk, Bar, Bakery,
    // Kitchen and Gate.
    WriteLevels({{"Rush", R"(
        - LevelCustomerList:
            customerList:
              - { at: 1, hearts: 3, orders: [Desk, Bar] }
              - { at: 3, hearts: 3, orders: [Bakery] }
              - { at: 5, hearts: 3, orders: [Kitchen, Desk] }
              - { at: 9, hearts: 3, orders: [Bar] }
              - { at: 12, hearts: 3, orders: [Bakery, Kitchen] }
              - { at: 14, hearts: 3, orders: [Gate] })"}});
    // The level has to be sound first, or a player's failure below could come from the content.
    EXPECT_THAT(CheckContent(), HasSubstr("0 errors, 0 warnings"));
    for (const char* player : {"expert", "casual"}) {
        // The comma after each value is part of the search, so a count of 6 can't match 60.
        EXPECT_THAT(PlayLevel("Rush", player),
                    AllOf(HasSubstr(R"("finished":true,)"), HasSubstr(R"("customers":6,"checkedOut":6,)"),
                          Not(EndsWith("failed"))))
            << player;
    }
    // The monkey only has to reach the end, however few it serves, and the idle player must get
    // there with no score and no stars; neither counts as a failed run.
    EXPECT_THAT(PlayLevel("Rush", "monkey"),
                AllOf(HasSubstr(R"("finished":true,)"), Not(EndsWith("failed"))));
    EXPECT_THAT(PlayLevel("Rush", "idle"),
                AllOf(HasSubstr(R"("score":0,"stars":0,)"), Not(EndsWith("failed"))));
}

}  // namespace
}  // namespace Engine
