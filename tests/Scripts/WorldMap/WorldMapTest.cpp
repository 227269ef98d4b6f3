/*
 * Writes a tiny world map into the scratch content, boots the game onto it and checks which stars,
 * locks, glows and popups appear. What a day shows on opening comes from the saved results, so
 * these have to be saved before Boot. Steps then let the reveals and unlocks play, and `heard`
 * tells which of them did. startedUnlock and finishedUnlock hold the number of the day in
 * question, so an unlock that was begun but not finished can be recognised in a later run.
 */
#include "Engine/Platform/Preferences.h"
#include "Framework/Saves/PlayerData.h"
#include "Framework/Saves/ProfileVariable.h"
#include "Scripts/Levels/GameStart.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"
#include "Scripts/WorldMap/WorldMapDayButton_UI.h"
#include "Scripts/WorldMap/WorldMapLevelPopup.h"
#include "Scripts/WorldMap/WorldMap_UI.h"
#include "Support/SmallGameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Result = ScoreSystem::LevelResult;

/// The small game's three days of A on the map's own page and day templates, beside a page for a
/// location that the catalogue lacks, and someone standing by A1. The intro counts as seen, so the game
/// opens on the map.
class WorldMapTest : public SmallGameTest {
protected:
    // A2 and A3 extend A1 and differ from it in their number alone. Record comes last but still
    // before Boot, so no event of the opening map is missed.
    WorldMapTest() {
        Write("Map.yaml", "{ type: Location, isGameplayLocation: false, commonScenes: Map }");
        Write("A.yaml", "{ type: Location, commonScenes: Common, levels: [A1, A2, A3] }");
        Write("A1.yaml", "{ type: LevelBalancing, showShop: false, serviceDuration: 2000, levelNumber: 1 }");
        Write("A2.yaml", "{ extends: A1, levelNumber: 2 }");
        Write("A3.yaml", "{ extends: A1, levelNumber: 3 }");
        WriteMap(
            "[{ name: Gone, template: Locations/WorldMap/Page, WorldMapPage: { locationName: Nowhere } }, " +
            Page("A") + "]");
        Kvo::PlayerData::SaveInt(GameStart::PLAYED_INTRO_KEY, 1);
        Record({"firstResultPlayed", "unlockedPlayed"});
    }

    // Doubled braces come out of fmt as single ones. The location also becomes the object's name,
    // which is why the tests can look up "A/Route" for the page of A.
    static std::string Page(std::string_view location) {
        return fmt::format(
            "{{ name: {0}, template: Locations/WorldMap/Page, WorldMapPage: {{ locationName: {0} }} }}",
            location);
    }

    /// The map with those pages, given as a list, and its two page arrows.
    void WriteMap(std::string_view pages) {
        std::string scene = R"(
            - name: MainCanvas
              template: Interface/MainCanvas
              WorldMap_UI: { titleText: ./Title, scrollSnap: ./Pages, previousPageArrow: ./Previous, nextPageArrow: ./Next }
              children:
                - { name: Title, template: Interface/Heading }
                - { name: Previous }
                - { name: Next }
                - name: Pages
                  rect: { size: [1680, 960] }
                  Image: { color: clear }
                  Pager: { content: ./Content }
                  children:
                    - name: Content
                      rect: { anchor: [0, 0.5], pivot: [0, 0.5] }
                      HorizontalLayout:
                      ContentSizeFitter: { fitWidth: true, fitHeight: true }
                      children: PAGES
            - name: Figure
              WorldMapCharacterVisibility: { balancing: A1, unlockedObject: ./Waving, animator: . }
              Animator:
                controller:
                  type: AnimatorController
                  parameters: { unlocked: trigger, unlock: trigger }
                  states: { Away: { to: { Here: unlocked or unlock } }, Here: { tracks: { Here:active: true } } }
              children: [{ name: Waving, active: false }, { name: Here, active: false }])";
        // A plain replace leaves the scene's many braces as they are, where fmt would need each of
        // them doubled. The search is case-sensitive, so it passes over "Pages" and finds the
        // placeholder, whose five letters give way to a list in brackets that needs no
        // indentation.
        scene.replace(scene.find("PAGES"), 5, pages);
        // Writing the same file again replaces it, so a test can call WriteMap once more before it
        // boots to have other pages.
        Write("Map.scene.yaml", scene);
    }

    static void Save(std::string_view level, Result result) {
        ScoreSystem::SaveLevelResult(Level(level), result);
    }
    static Result Saved(std::string_view level) { return ScoreSystem::GetLevelResult(Level(level)).value(); }

    // False means hidden, hidden by a parent, or not there at all, so a false result alone does
    // not prove that the object exists.
    static bool Shown(std::string_view path) {
        const Ref<GameObject> object = FindObject(path, Inactive::Include);
        return object && object->IsActiveInHierarchy();
    }

    // Counts through Shown, so a lit star adds to the sum only while the day's Open object above
    // it is active too.
    static int LitStars(std::string_view day) {
        int lit = 0;
        for (const char* star : {"/Open/Stars/Star1/Lit", "/Open/Stars/Star2/Lit", "/Open/Stars/Star3/Lit"}) {
            lit += Shown(std::string(day) + star);
        }
        return lit;
    }

    static Ref<WorldMapLevelPopup> Popup() { return FindObjectOfType<WorldMapLevelPopup>(); }
};

TEST_F(WorldMapTest, AFirstWinRevealsItsStarsAndUnlocksTheNextDayOnlyOnce) {
    // starsPreviouslyReached is left out and so starts at zero: both stars are still to be
    // revealed, and Day01 opens with none lit.
    Save("A1", {.bestScore = 250, .starsReached = 2});
    Boot();
    // Two pages were written, but the one for the unknown location Nowhere must not stay in the
    // content.
    EXPECT_EQ(Get<RectTransform>("Content").ChildCount(), 1);
    EXPECT_FALSE(FindObject("Day04", Inactive::Include));
    EXPECT_EQ(Get<RectTransform>("A/Route").ChildCount(), 2);  // no further than the last day
    EXPECT_EQ(Get<WorldMapDayButton_UI>("Day02").MustBeCompleted().Get(),
              &Get<WorldMapDayButton_UI>("Day01"));
    EXPECT_EQ(LitStars("Day01"), 0);
    EXPECT_TRUE(Shown("Day02/Locked"));

    // Stops on the very frame of the first event, between the two halves of the sequence: the
    // stars are lit and the unlock of day 2 is marked as started, yet its lock still shows.
    StepUntil([&] { return !heard.empty(); });
    EXPECT_THAT(heard, ElementsAre("firstResultPlayed"));
    EXPECT_EQ(LitStars("Day01"), 2);
    EXPECT_TRUE(Shown("Figure/Waving"));
    EXPECT_EQ(Saved("A1").starsPreviouslyReached, 2);
    EXPECT_EQ(WorldMapDayButton_UI::startedUnlock().Value(), 2);
    EXPECT_TRUE(Shown("Day02/Locked"));

    // The popup is the last link of the chain, so once it is there the unlock must have been
    // marked as finished.
    StepUntil([] { return static_cast<bool>(Popup()); }, 10);
    EXPECT_TRUE(Shown("Day02/Open"));
    EXPECT_TRUE(Shown("Day02/Glow"));
    EXPECT_FALSE(Shown("Day01/Glow"));
    EXPECT_TRUE(Shown("Day03/Locked"));
    EXPECT_EQ(WorldMapDayButton_UI::finishedUnlock().Value(), 2);
    EXPECT_EQ(Popup()->Balancing(), Level("A2"));
    EXPECT_EQ(WorldMap_UI::lastSelectedlevel(), Level("A2"));
    Get<WorldMapDayButton_UI>("Day01").OnButtonClicked();  // one popup at a time
    Step();
    EXPECT_EQ(FindObjectsOfType<WorldMapLevelPopup>().size(), 1);

    Restart();
    // `heard` belongs to the test and outlives the engine, so it would still hold the events of
    // the first run.
    heard.clear();
    Record({"firstResultPlayed", "unlockedPlayed"});
    Boot();
    EXPECT_EQ(LitStars("Day01"), 2);
    EXPECT_TRUE(Shown("Day02/Open"));
    // Five seconds give a repeated reveal or unlock ample time to show itself. This time the
    // figure has to arrive without its waving.
    StepSeconds(5);
    EXPECT_TRUE(Shown("Figure/Here"));
    EXPECT_FALSE(Shown("Figure/Waving"));
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_TRUE(Shown("Day02/Glow"));
    EXPECT_FALSE(Popup());
}

TEST_F(WorldMapTest, AReplayRevealsOnlyWhatIsNewAndALossLeavesTheNextDayLocked) {
    // Three stars reached and two shown before: the map opens with two lit, and only the third and
    // the mouse are left to reveal.
    Save("A1", {.bestScore = 350, .starsReached = 3, .starsPreviouslyReached = 2, .mouseFound = true});
    // A score without stars is a loss. It is enough to take the glow from Day02, but not to open
    // Day03.
    Save("A2", {.bestScore = 40});
    Boot();
    EXPECT_EQ(LitStars("Day01"), 2);
    EXPECT_FALSE(Shown("Day01/Open/Mouse"));
    EXPECT_TRUE(Shown("Day02/Open"));
    EXPECT_FALSE(Shown("Day02/Glow"));  // played, if lost

    StepSeconds(3);
    EXPECT_EQ(LitStars("Day01"), 3);
    EXPECT_TRUE(Shown("Day01/Open/Mouse"));
    EXPECT_FALSE(Shown("Day01/Open/Diamond"));
    EXPECT_TRUE(Saved("A1").mouseDisplayedOnMap);
    EXPECT_TRUE(Shown("Day03/Locked"));
    EXPECT_THAT(heard, IsEmpty());
    // With no unlock ever begun, the mark is still at -1.
    EXPECT_EQ(WorldMapDayButton_UI::startedUnlock().Value(), -1);
}

TEST_F(WorldMapTest, AnUnlockCutShortIsCompletedWithoutPlayingItAgain) {
    // Equal star counts leave nothing to reveal, so firstResultPlayed must stay out of `heard`. A
    // started mark of 2 without a finished one stands for a game that was quit during the unlock.
    Save("A1", {.starsReached = 1, .starsPreviouslyReached = 1});
    WorldMapDayButton_UI::startedUnlock().SetValue(2);
    Boot();
    StepSeconds(4);
    EXPECT_THAT(heard, ElementsAre("unlockedPlayed"));
    EXPECT_EQ(WorldMapDayButton_UI::finishedUnlock().Value(), 2);
    EXPECT_TRUE(Shown("Day02/Glow"));
    EXPECT_FALSE(Get<Animator>("Day02").IsEnabled());
    EXPECT_FALSE(Popup());
}

TEST_F(WorldMapTest, AWindowOverTheMapHoldsBackTheUnlockAndTheLevelPopup) {
    Save("A1", {.starsReached = 1});
    // Boot changes scenes, so the window has to be kept across loads to be there when the map
    // opens.
    const Ref<GameObject> window = GameObject::Create("TrophyRoom");
    KeepAcrossLoads(*window);
    WorldMapDayButton_UI::preventPopups() = window;
    Boot();
    StepSeconds(8);
    // The unlock is marked as started before it waits for the window, so the mark is 2 while the
    // day is still locked.
    EXPECT_EQ(WorldMapDayButton_UI::startedUnlock().Value(), 2);
    EXPECT_TRUE(Shown("Day02/Locked"));

    WorldMapDayButton_UI::preventPopups() = nullptr;
    StepUntil([] { return static_cast<bool>(Popup()); }, 10);
    // A window that comes back must also close a popup that is already open, within two frames.
    WorldMapDayButton_UI::preventPopups() = window;
    Step(2);
    EXPECT_FALSE(Popup());
}

TEST_F(WorldMapTest, TheWinCheatSavesAShownWinAndUnlocksTheNextDay) {
    Boot();
    // Adds a third event to the two that the constructor records, all into the same list. As no
    // step follows WinLevel, both expected events have to be raised within the call.
    Record({"levelCompletedForTheFirstTime"});
    WorldMap_UI::WinLevel(Level("A1"));
    EXPECT_THAT(heard, ElementsAre("levelCompletedForTheFirstTime", "firstResultPlayed"));
    const Result won = Saved("A1");
    EXPECT_EQ(won.starsReached, 1);
    EXPECT_EQ(won.starsPreviouslyReached, 1);
    EXPECT_TRUE(won.objectiveCompleted);
    EXPECT_EQ(ScoreSystem::GetTotalStars(), 1);
    EXPECT_EQ(LitStars("Day01"), 1);
    EXPECT_FALSE(Shown("Day01/Glow"));
    StepUntil([] { return static_cast<bool>(Popup()); }, 10);
    EXPECT_TRUE(Shown("Day02/Open"));

    // Three days of three stars make 9, so the cheat replaces the single star of A1 instead of
    // adding to it.
    WorldMap_UI::UnlockAllLevelsWith3Stars();
    EXPECT_EQ(LitStars("Day03"), 3);
    EXPECT_EQ(ScoreSystem::GetTotalStars(), 9);
}

TEST_F(WorldMapTest, TheMapOpensOnThePageOfTheLastLevelAndItsArrowsTurnAPageAtATime) {
    Write("B.yaml", "{ type: Location, commonScenes: Common, levels: [B1] }");
    // Replaces the map from the constructor. Both locations exist now, so A is page 0 and B is
    // page 1.
    WriteMap("[" + Page("A") + ", " + Page("B") + "]");
    WorldMap_UI::SetLastSelectedLevel(Level("B1"));
    Boot();
    const Pager& pages = Get<Pager>("Pages");
    EXPECT_EQ(pages.CurrentPage(), 1);
    // A route has one piece fewer than the page has days: two for the three days of A, none for
    // the single day of B.
    EXPECT_EQ(Get<RectTransform>("B/Route").ChildCount(), 0);
    EXPECT_TRUE(Shown("Previous"));
    EXPECT_FALSE(Shown("Next"));

    WorldMap_UI::Instance()->ShowPreviousPage();
    WorldMap_UI::Instance()->ShowPreviousPage();  // there is none before the first
    StepSeconds(1);
    EXPECT_EQ(pages.CurrentPage(), 0);
    EXPECT_FALSE(Shown("Previous"));
    EXPECT_TRUE(Shown("Next"));
    WorldMap_UI::Instance()->ShowNextPage();
    StepSeconds(1);
    EXPECT_EQ(pages.CurrentPage(), 1);
}

TEST_F(WorldMapTest, TheLastLevelIsKeptForTheWholeGameByName) {
    Boot();
    // A stored name that matches no level has to come back as no level at all.
    Preferences::SetString(WorldMap_UI::LAST_LEVEL_PLAYED_KEY, "Renamed");
    Restart();
    EXPECT_FALSE(WorldMap_UI::lastSelectedlevel());

    WorldMap_UI::SetLastSelectedLevel(Level("A3"));
    // The level is kept in the preferences and not in a profile's data, so changing the profile
    // must not lose it.
    Kvo::PlayerData::CreateProfile(1, "Other");
    Kvo::PlayerData::SetCurrentProfileIndex(1);
    EXPECT_EQ(WorldMap_UI::lastSelectedlevel(), Level("A3"));
    // Entering a level counts as selecting it, without a call to SetLastSelectedLevel.
    EnterLevel("A2");
    EXPECT_EQ(WorldMap_UI::lastSelectedlevel(), Level("A2"));
}

}  // namespace
