/*
 * Builds the map out of the scene's pages and the catalogue, then keeps the title and arrows in
 * step with the pager. Pages are laid out on waking, before Init jumps to wantedPage, because
 * dropping a page shifts the index of those after it. That same index picks the title from
 * locations, so both must stay in the same order. From then on LateUpdate polls the pager and
 * compares its page with displayedPage; the methods that turn pages leave the title alone.
 */
#include "Scripts/WorldMap/WorldMap_UI.h"

#include <algorithm>

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"
#include "Framework/Saves/SavedType.h"
#include "Framework/Sound/MusicManager.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/WorldMap/WorldMapDayButton_UI.h"
#include "Scripts/WorldMap/WorldMapPage.h"

using Kvo::CheatCategory;

namespace {

struct LastLevel {
    Kvo::SavedString name{std::string(WorldMap_UI::LAST_LEVEL_PLAYED_KEY), ""};
};

// Searched anew at each call, so days that LayOutPages destroyed are not among them, and with no
// map open the cheats have nothing to act on.
std::vector<Ref<WorldMapDayButton_UI>> AllButtons() {
    return FindObjectsOfType<WorldMapDayButton_UI>();
}

}  // namespace

ENGINE_REGISTER(WorldMap_UI);
KVO_CHEAT(WorldMap_UI, WinLevel, .category = CheatCategory::Data);
KVO_CHEAT(WorldMap_UI, WinAllLevels, .category = CheatCategory::Data);
KVO_CHEAT(WorldMap_UI, UnlockAllLevelsWith3Stars, .category = CheatCategory::Data);
KVO_CHEAT(WorldMap_UI, UnlockLevel, .category = CheatCategory::Data);

void WorldMap_UI::Describe(Schema<WorldMap_UI>& schema) {
    schema.Field("titleText", &WorldMap_UI::titleText)
        .Field("titleTransitionSpeed", &WorldMap_UI::titleTransitionSpeed)
        .Field("locations", &WorldMap_UI::locations)
        .Field("mainMenu", &WorldMap_UI::mainMenu)
        .Field("scrollSnap", &WorldMap_UI::scrollSnap)
        .Field("wantedPage", &WorldMap_UI::wantedPage)
        .Field("CrossPromotionShown", &WorldMap_UI::CrossPromotionShown)
        .Field("previousPageArrow", &WorldMap_UI::previousPageArrow)
        .Field("nextPageArrow", &WorldMap_UI::nextPageArrow)
        .Method("GotoMainMenu", &WorldMap_UI::GotoMainMenu)
        .Method("ShowPreviousPage", &WorldMap_UI::ShowPreviousPage)
        .Method("ShowNextPage", &WorldMap_UI::ShowNextPage);
}

AssetPtr<LevelBalancing> WorldMap_UI::lastSelectedlevel() {
    const std::string& name = Global<LastLevel>().name.Value();
    if (name.empty() || !LevelsManifest::HasAsset()) return nullptr;
    return LevelsManifest::Get().GetLevelByName(name);
}

void WorldMap_UI::SetLastSelectedLevel(const AssetPtr<LevelBalancing>& level) {
    Global<LastLevel>().name.SetValue(level ? level->Name() : "");
}

void WorldMap_UI::Awake() {
    Singleton::Awake();
    LayOutPages();
}

void WorldMap_UI::OnEnable() {
    auto events = Kvo::GameEventSystem::Context(this);
    // The title is written anew in the language that the player has just chosen.
    events->localizationChanged.AddListener([this] { displayedPage = -1; });
}

void WorldMap_UI::OnDisable() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void WorldMap_UI::LayOutPages() {
    if (!scrollSnap || !scrollSnap->content) return;
    // Read before the loop, which fills locations itself; asked inside it, the list would stop
    // growing after the first page.
    const bool locationsGiven = !locations.empty();
    // Copied, since DestroyImmediate takes nodes out of the child list while the loop runs.
    const std::vector<Transform*> pages(scrollSnap->content->Children().begin(),
                                        scrollSnap->content->Children().end());
    // Carried from page to page, so the first day of one page waits for the last kept day of the
    // page before.
    Ref<WorldMapDayButton_UI> previous;
    for (Transform* pageNode : pages) {
        const auto page = pageNode->GetGameObject().GetComponent<WorldMapPage>();
        if (!page) continue;
        const AssetPtr<Location> location = page->FindLocation();
        if (!location) {
            DestroyImmediate(Ref(&pageNode->GetGameObject()));
            continue;
        }
        if (!locationsGiven) locations.push_back(location);
        const std::vector<Transform*> days(pageNode->Children().begin(), pageNode->Children().end());
        int level = 0;
        int kept = 0;
        for (Transform* dayNode : days) {
            const auto day = dayNode->GetGameObject().GetComponent<WorldMapDayButton_UI>();
            if (!day) continue;
            const AssetPtr<LevelBalancing> balancing =
                level < location->LevelCount() ? location->levels[level].balancing : nullptr;
            // Counted for dropped days too, so the button in place n gets levels[n] even after a
            // gap. With 5 levels and 7 buttons the last two find no level and go.
            ++level;
            if (!balancing) {
                DestroyImmediate(Ref(&dayNode->GetGameObject()));
                continue;
            }
            day->SetBalancing(balancing);
            if (!day->MustBeCompleted()) day->SetMustBeCompleted(previous);
            previous = day;
            ++kept;
        }
        page->EndRouteAt(kept);
    }
}

Routine WorldMap_UI::Init() {
    const auto music = Kvo::MusicManager::Instance();
    if (music && Location::GetCurrentLocation()) music->FadeIn(Location::GetCurrentLocation()->locationMusic);
    if (scrollSnap) {
        // ChangePage alone would scroll there; ResetPage after it puts the map on the page at
        // once.
        scrollSnap->ChangePage(wantedPage);
        scrollSnap->ResetPage();
    }
    Kvo::GameEventSystem::Events().worldMapOpened.Invoke();
    return KvoMono::Init();
}

void WorldMap_UI::GotoPage(int page) {
    wantedPage = page;
    if (!scrollSnap) return;
    scrollSnap->ChangePage(page);
    scrollSnap->ResetPage();
}

// Leaves wantedPage as it is. The scroll spans several frames, so the routine looks once a frame
// until the pager reports the page; without a pager it still waits the 1.5 seconds before calling
// back.
Routine WorldMap_UI::GotoPage(int page, std::function<void()> onFinished) {
    if (scrollSnap) {
        scrollSnap->ChangePage(page);
        while (scrollSnap->CurrentPage() != page) co_await NextFrame();
    }
    co_await WaitForSeconds(1.5f);
    if (onFinished) onFinished();
}

void WorldMap_UI::GotoMainMenu() {
    if (!CrossPromotionShown && mainMenu) LevelsManifest::GotoLocation(mainMenu);
}

void WorldMap_UI::ShowPreviousPage() {
    if (scrollSnap) scrollSnap->PreviousPage();
}

void WorldMap_UI::ShowNextPage() {
    if (scrollSnap) scrollSnap->NextPage();
}

void WorldMap_UI::LateUpdate() {
    if (!scrollSnap) return;
    const int page = scrollSnap->CurrentPage();
    ShowArrowsFor(page);
    // A catalogue with no floor on the map leaves the title alone.
    if (scrollSnap->PageCount() > 0 && page != displayedPage) ShowTitleOf(page);
}

void WorldMap_UI::ShowArrowsFor(int page) {
    if (previousPageArrow) previousPageArrow->SetActive(page > 0);
    if (nextPageArrow) nextPageArrow->SetActive(page < scrollSnap->PageCount() - 1);
}

void WorldMap_UI::ShowTitleOf(int page) {
    // Noted before the lookup, so a page without a location warns once when it comes into view,
    // not every frame. Its title then fades to an empty one.
    displayedPage = page;
    std::string title;
    if (page >= 0 && page < std::ssize(locations) && locations[page]) {
        title = Kvo::Localization::Localize(locations[page]->displayName);
    } else {
        Log::Warning(
            "You haven't set enough locations in WorldMap_UI compared to the number of pages you need to "
            "display");
    }
    // A quick turn of pages can ask for a new title during the last fade; left running, both would
    // write the same text and colour.
    titleFade.Stop();
    if (titleText) titleFade = StartRoutine(FadeTitleTo(std::move(title)));
}

// Starts from full alpha even when it cuts a fade short. At a speed of 0.25 the old title is shown
// at 1, 0.75, 0.5 and 0.25, then the new one at 0.25, 0.5, 0.75 and 1; alpha 0 is only passed
// through between frames. The speed must be above 0, or the loops never end.
Routine WorldMap_UI::FadeTitleTo(std::string title) {
    Color color = titleText->color;
    for (color.a = 1; color.a > 0; color.a = std::clamp(color.a - titleTransitionSpeed, 0.0f, 1.0f)) {
        titleText->color = color;
        co_await NextFrame();
    }
    titleText->color = color;
    titleText->text = std::move(title);
    while (color.a < 1) {
        color.a = std::clamp(color.a + titleTransitionSpeed, 0.0f, 1.0f);
        titleText->color = color;
        co_await NextFrame();
    }
}

Ref<WorldMapDayButton_UI> WorldMap_UI::GetButtonForLevel(const AssetPtr<LevelBalancing>& level) {
    for (const Ref<WorldMapDayButton_UI>& button : AllButtons()) {
        if (button->GetBalancing() == level) return button;
    }
    return nullptr;
}

void WorldMap_UI::WinLevel(const AssetPtr<LevelBalancing>& level) {
    if (const auto button = GetButtonForLevel(level)) button->CheatWinLevel(true, 1);
}

void WorldMap_UI::WinAllLevels() {
    for (const Ref<WorldMapDayButton_UI>& button : AllButtons()) button->CheatWinLevel(false, 1);
}

void WorldMap_UI::UnlockAllLevelsWith3Stars() {
    for (const Ref<WorldMapDayButton_UI>& button : AllButtons()) button->CheatWinLevel(false, 3);
}

void WorldMap_UI::UnlockLevel(const AssetPtr<LevelBalancing>& level) {
    if (const auto button = GetButtonForLevel(level)) button->CheatUnlock();
}
