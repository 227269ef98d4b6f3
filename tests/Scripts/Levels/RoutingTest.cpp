/*
 * Starts the small game and follows its way between intro, map and levels, checking which scenes
 * load, in what order, and which events and errors come out. Most tests write YAML assets first,
 * then boot or enter a level, and compare the recorded events and LoadedScenes with exact lists.
 * Two tests look at what depends on the catalogue of locations: objects shown per level, and the
 * design check that reports mistakes in it.
 */
#include "Engine/Rendering/SpriteRenderer.h"
#include "Framework/Saves/PlayerData.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/Levels/LevelVisibility.h"
#include "Support/SmallGameTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using RoutingTest = SmallGameTest;

TEST_F(RoutingTest, TheGameIntroLeadsToTheFirstShiftOnceAndThenToTheMap) {
    WriteStart("introBalancing: Intro, firstGameplayLevel: A1");
    Record({"gameIntroStarted", "gameIntroFinished", "startOfShift"});
    // Stands in for the end of a shift: it waits for the continue press, reports the outro as
    // finished by hand, and steps through the loading that follows.
    const auto playOutro = [&] {
        StepUntilEvent("endOfShiftContinuePressed");
        Events().outroFinished.Invoke();
        StepThroughLoading();
    };

    Scenes::Load("Start");
    playOutro();
    EXPECT_THAT(heard, ElementsAre("gameIntroStarted", "gameIntroFinished", "startOfShift"));
    EXPECT_EQ(LevelScheduler::RunningLevel(), Level("A1"));
    EXPECT_EQ(Kvo::PlayerData::CurrentProfileName(), "Tilda");

    // The second intro is asked to lead to the map, so finishing it loads Map and not A1 again.
    GameStart::Instance()->PlayGameIntro("worldmap");
    playOutro();
    EXPECT_THAT(LoadedScenes(), ElementsAre("Map 4"));
}

TEST_F(RoutingTest, AnIntroThatWasOnlyBegunIsNotPlayedAgain) {
    WriteStart("introBalancing: Intro, firstGameplayLevel: A1");
    Boot();
    // The restart comes while the intro is merely begun. Having started it is enough for the next
    // boot to go to the map.
    Restart();
    Boot();
    EXPECT_EQ(Location::GetCurrentLocation()->Name(), "Map");
}

TEST_F(RoutingTest, OnlyTheLastRequestLoadsAndItsScenesComeInOrder) {
    // For A2, removing Gone drops both of its entries and leaves Common, Twice. The extra scene
    // adds a second Twice, as duplicates are kept, and the intro's Cast comes last.
    Write("A.yaml", R"(
        type: Location
        commonScenes: [Common, Gone, Twice, Gone]
        levels: [A1, { balancing: A2, extraScenes: Twice, removeScenes: Gone, intro: { characters: Cast } }])");
    for (const std::string scene : {"Gone", "Twice", "Cast"}) Write(scene + ".scene.yaml", "[]");
    Boot();
    Record({"onClearLevel", "loadingScreenOpened", "levelLoaded", "levelReady", "requestCloseLoadingScreen"});

    // B1 is replaced before it loads. Both requests clear the level, which gives onClearLevel
    // twice, but the loading screen opens once and A2 alone is loaded.
    LevelsManifest::StartLevel(Level("B1"));
    EnterLevel("A2");
    EXPECT_THAT(LoadedScenes(), ElementsAre("A2 2", "Common", "Twice", "Twice", "Cast"));
    EXPECT_THAT(heard, ElementsAre("onClearLevel", "onClearLevel", "loadingScreenOpened", "levelLoaded",
                                   "levelReady", "requestCloseLoadingScreen"));

    // With intros toggled off, the Cast scene drops out of the list while the others keep their
    // order.
    LevelScheduler::ToggleIntros();
    EnterLevel("A2");
    EXPECT_THAT(LoadedScenes(), ElementsAre("A2 3", "Common", "Twice", "Twice"));
}

TEST_F(RoutingTest, BadRequestsLoadNothing) {
    Boot();
    LevelsManifest::StartLocation(3);
    // A refused request must leave the running shift as it was.
    EXPECT_TRUE(LevelScheduler::Instance()->IsRunning());

    Record({"startingLocationLoad", "levelLoaded", "loadingScreenClosed"});
    LevelsManifest::StartLevel(std::make_shared<LevelBalancing>());
    StepSeconds(1);
    LevelsManifest::StartLocation("Nowhere");
    StepSeconds(1);
    GameStart::Instance()->StartLevel(Level("A1")->location(), 2);
    StepSeconds(1);
    EXPECT_THAT(heard, IsEmpty());
    // Location A has two levels, so the valid indexes are 0 and 1, and 2 is reported. The exact
    // match also shows that the other bad requests were turned down without an error.
    EXPECT_THAT(TakeErrors(), ElementsAre("Level index out of range for location A(2/2)"));
}

TEST_F(RoutingTest, ObjectsShowOnlyInTheirLocationsOtherLevels) {
    Write("Common.scene.yaml", R"(
        - LevelScheduler:
        - { name: Desk, active: false, LevelVisibility: { hiddenInThose: [A2] } }
        - { name: Unlisted, active: false, LevelVisibility: }
        - name: Sign
          SpriteRenderer: { sprite: Interface/Sky/Art/sky }
          SpritePerVisibility:
            hiddenInThose: [A2]
            spriteChanges: [{ originalSprite: Interface/Sky/Art/sky, newSprite: Interface/Sky/Art/plane }])");
    // Desk hides in A2 because it is listed, and in B1 because that level belongs to another
    // location. Unlisted names no levels and so stays hidden in all three. Sign follows the same
    // rule, but changes its sprite instead of vanishing.
    for (const auto& [level, shown] : {std::pair{"A1", true}, {"A2", false}, {"B1", false}}) {
        EnterLevel(level);
        EXPECT_EQ(static_cast<bool>(FindObject("Desk")), shown) << level;
        EXPECT_EQ(Get<SpriteRenderer>("Sign").sprite->Name(), shown ? "sky" : "plane") << level;
        EXPECT_FALSE(FindObject("Unlisted"));
    }

    EnterLevel("A1");
    // Desk is active from A1 when the rules for A2 are applied, and an object that is already
    // active there is reported as an error.
    LevelVisibility::ApplyAllVisibilitiesFor(Level("A2"));
    EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("should not be active"), HasSubstr(" Desk"))));
}

TEST_F(RoutingTest, TheDesignCheckReportsEveryProblemOfTheCatalogue) {
    Write("LevelsManifest.yaml", "{ type: LevelsManifest, locations: [Map, A, ~, B, Empty] }");
    Write("B.yaml", "{ type: Location, levels: [{}, A2, A1] }");
    Write("Empty.yaml", "type: Location");

    EXPECT_EQ(LevelsManifest::SanityCheck(), SanityCheckResult::Error);
    // The locations are reported from the last to the first: Empty at index 4, B at 3, the null
    // entry at 2. Balancings used twice follow, each with the locations that list it.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Location Empty has no levels", "Level 0 of location B has no balancing",
                            "Location 2 in LevelsManifest is null", "balancing A2 is used in 2 levels:",
                            " - A", " - B", "balancing A1 is used in 2 levels:", " - A", " - B"));
    // A2 is listed by both A and B, and the later location is the one it ends up with.
    EXPECT_EQ(Level("A2")->location()->Name(), "B");
}

}  // namespace
