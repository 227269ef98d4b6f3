/*
 * Runs the content check of the playtest program on a copy of the game's data and looks for its
 * complaints in what it prints. The constructor lays a small location over the copy, WriteLevels
 * adds the levels and the list that names them, and CheckContent runs the program last. One run
 * checks the levels of a test together, so most expected lines start with the name of their level.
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
/// stations are named after their kinds, a Desk and a Bar that serves tea.
class LevelChecksTest : public EngineTest {
protected:
    LevelChecksTest() {
        // The copy comes first, since the manifest written next has to replace the one that came
        // with it.
        std::filesystem::copy(Built("data"), scratch / "data", std::filesystem::copy_options::recursive);
        Write("LevelsManifest.yaml", R"(
            type: LevelsManifest
            startScene: Start/Start
            firstLocation: Locations/WorldMap/WorldMap
            locations: [Locations/WorldMap/WorldMap, Test/Location])");
        Write("Test/Help.yaml",
              "{ type: Treatment, heroTimedAnimation: { clip: People/Clips/Work, duration: 500 } }");
        Write("Test/Tea.yaml", "{ type: Product, sprite: Products/Stock/stock1 }");
        Write("Test/PourTea.yaml", "{ type: ProductRequest, product: Test/Tea }");
        Write("Test/Desk.yaml", "{ type: StationParameters, services: [Test/Help] }");
        Write("Test/Bar.yaml", "{ type: StationParameters, services: [Test/PourTea] }");
        // No object on the floor uses these parameters, so an order for Absent finds no station.
        Write("Test/Absent.yaml", "{ type: StationParameters, services: [Test/Help] }");
        // A place is a Desk unless its scene gives it other parameters, as the floor does for the
        // Bar.
        Write("Test/Place.template.yaml", R"(
            Pointable: { OnPointerClicked: GameButton.OnClicked }
            Station: { parameters: Test/Desk, customerPoints: [0, -0.3], heroPoints: [0.5, 0] })");
        Write("Test/Floor.scene.yaml", R"(
            - NavMeshSurface:
              NavmeshGround:
              ProjectedNavmesh: { vertices: [[-9, 1], [9, 1], [9, 8], [-9, 8]] }
            - name: Spawner
              template: Customers/Spawner
              CustomerSpawner: { spawnPoints: [-6, 4], exitPoints: [7, 4], angryExitPoints: [-7, 4] }
            - { template: People/Hero, position: [0, 4] }
            - { name: Desk, template: Test/Place, position: [-2, 6] }
            - { name: Bar, template: Test/Place, position: [2, 6], Station: { parameters: Test/Bar } }
            - { name: Seat, template: Test/Place, position: [-4, 3], WaitingStation: }
            - WaitingRoom: { stations: [/Seat], extraCustomerPoint: [-5, 5] }
            - { name: Checkout, template: Test/Place, position: [4, 3], CheckoutStation: { customerPoints: [-1, 0] } }
            )");
    }

    /// Levels of the test location, each a name and the objects of its scene.
    void WriteLevels(const std::vector<std::pair<std::string, std::string>>& levels) {
        std::string names;
        for (const auto& [name, scene] : levels) {
            Write("Test/" + name + ".yaml", "{ type: LevelBalancing, showShop: false }");
            Write("Test/" + name + ".scene.yaml", scene);
            // The brackets around "Test/" + name make a std::string first, as two plain literals
            // can't be added. Two levels give "Test/Fine, Test/Unoffered".
            names += (names.empty() ? "" : ", ") + ("Test/" + name);
        }
        Write("Test/Location.yaml",
              fmt::format("{{ type: Location, commonScenes: [Levels/Level, Test/Floor], levels: [{}] }}",
                          names));
    }

    std::string CheckContent() { return RunTool({Built("playtest"), "content", "--data", scratch / "data"}); }
};

TEST_F(LevelChecksTest, FindsWhatAPassengerCanNotGet) {
    // Each level but Fine has one flaw. The Bar offers tea but nothing on the floor yields it, and
    // the Island at x = 14 lies beyond the ground, which ends at x = 9.
    WriteLevels({
        {"Fine", "- LevelCustomerList: { customerList: [{ at: 1, orders: [Desk] }] }"},
        {"Unoffered", "- LevelCustomerList: { customerList: [{ at: 1, orders: [Absent] }] }"},
        {"Unmade", "- LevelCustomerList: { customerList: [{ at: 1, orders: [Desk, Bar] }] }"},
        {"Unreachable", R"(
            - LevelCustomerList: { customerList: [{ at: 1, orders: [Desk] }] }
            - { name: Island, template: Test/Place, position: [14, 4] })"},
    });
    const std::string said = CheckContent();
    // A sound level must go unmentioned, and the "failed" at the end shows that the exit status
    // was bad too.
    EXPECT_THAT(said, AllOf(HasSubstr("Unoffered: no Absent offers Help, for the passenger at 1000 ms"),
                            HasSubstr("Unmade: Tea is asked for, but can't be made there"),
                            HasSubstr("Unreachable: nobody can walk to heroPoints[0] of Island"),
                            HasSubstr("Unreachable: nobody can walk to customerPoints[0] of Island"),
                            Not(HasSubstr("Fine:")), EndsWith("failed")));
}

TEST_F(LevelChecksTest, FindsATimetableOutOfOrder) {
    // Times have to rise down the list; the passenger at 4 s is the one blamed, as it follows the
    // one at 9 s.
    WriteLevels(
        {{"Backwards",
          "- LevelCustomerList: { customerList: [{ at: 9, orders: [Desk] }, { at: 4, orders: [Desk] }] }"}});
    EXPECT_THAT(CheckContent(),
                AllOf(HasSubstr("Customer {Time =4000; mood = 1/5; 1 order(s) } is listed after a later one"),
                      EndsWith("failed")));
}

}  // namespace
}  // namespace Engine
