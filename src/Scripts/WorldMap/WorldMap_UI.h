#pragma once

#include <functional>
#include <vector>

#include "Engine/Interface/Pager.h"
#include "Engine/Interface/Text.h"
#include "Framework/Core/Singleton.h"
#include "Scripts/Levels/Location.h"

class WorldMapDayButton_UI;
class WorldMapPage;

/// The world map: a page for each location of the story, a title that follows the page in view, arrows
/// that turn one page either way, and the last chosen level, which the map opens on. The pages are laid
/// out from the catalogue when the map wakes, so a location that is not in it yet takes no room.
class WorldMap_UI : public Kvo::Singleton<WorldMap_UI> {
public:
    static void Describe(Schema<WorldMap_UI>& schema);

    /// Kept for the whole game rather than per profile. None when nothing was chosen, the name is no
    /// longer a level's, or there is no catalogue.
    static AssetPtr<LevelBalancing> lastSelectedlevel();
    static void SetLastSelectedLevel(const AssetPtr<LevelBalancing>& level);

    /// Jumps there without scrolling, or only remembers it until the map starts.
    void GotoPage(int page);
    /// Scrolls there, waits for it to settle and a moment more, then runs `onFinished`.
    Routine GotoPage(int page, std::function<void()> onFinished);
    void GotoMainMenu();
    /// For the arrows: a page on from the one that it is on, or on its way to.
    void ShowPreviousPage();
    void ShowNextPage();

    /// The first button of that level on the open map, if any.
    static Ref<WorldMapDayButton_UI> GetButtonForLevel(const AssetPtr<LevelBalancing>& level);

    // Cheats.
    static void WinLevel(const AssetPtr<LevelBalancing>& level);
    static void WinAllLevels();
    static void UnlockAllLevelsWith3Stars();
    static void UnlockLevel(const AssetPtr<LevelBalancing>& level);

    static constexpr std::string_view LAST_LEVEL_PLAYED_KEY = "LAST_PLAYED_LEVEL";

    bool CrossPromotionShown = false;  // while set, the back button does nothing

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    Routine Init() override;
    void LateUpdate() override;

    /// Gives each page its location and levels, drops the pages and days that have none, ends each route
    /// at its last day, and chains each day to the one before it unless the scene says otherwise.
    void LayOutPages();
    void ShowTitleOf(int page);
    /// Each arrow shows only while there is a page on its side.
    void ShowArrowsFor(int page);
    Routine FadeTitleTo(std::string title);

    Ref<Text> titleText;
    float titleTransitionSpeed = 1;             // of alpha, each frame
    std::vector<AssetPtr<Location>> locations;  // by page
    AssetPtr<Location> mainMenu;
    Ref<Pager> scrollSnap;
    int wantedPage = 0;
    int displayedPage = -1;
    Ref<GameObject> previousPageArrow;
    Ref<GameObject> nextPageArrow;

    RoutineHandle titleFade;
};
