/*
 * Shows a level's details before play and starts the level. The day button opens the popup and
 * calls InitWithBalancing, which fills it and starts a routine that watches preventPopups for as
 * long as the popup lives. Pressing the button starts the level and closes the popup, while a
 * window that holds popups back makes it vanish at once. The texts are written again when the
 * language changes.
 */
#include "Scripts/WorldMap/WorldMapLevelPopup.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/Localization.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/WorldMap/WorldMapDayButton_UI.h"

using Kvo::Localization;

ENGINE_REGISTER(WorldMapLevelPopup);
ENGINE_REGISTER(WorldMapChallengePopup);

void WorldMapLevelPopup::Describe(Schema<WorldMapLevelPopup>& schema) {
    schema.Inherit<PopupBaseWindow>()
        .Field("foundMouse", &WorldMapLevelPopup::foundMouse)
        .Field("challengeCompleted", &WorldMapLevelPopup::challengeCompleted)
        .Field("levelNumberText", &WorldMapLevelPopup::levelNumberText)
        .Field("levelTitleText", &WorldMapLevelPopup::levelTitleText)
        .Field("objectiveDescriptionText", &WorldMapLevelPopup::objectiveDescriptionText)
        .Field("scoreBar", &WorldMapLevelPopup::scoreBar)
        .Field("mouseAndChallengeArea", &WorldMapLevelPopup::mouseAndChallengeArea)
        .Field("onlyPlayButtonGroup", &WorldMapLevelPopup::onlyPlayButtonGroup)
        .Method("OnButtonPressed", &WorldMapLevelPopup::OnButtonPressed);
}

void WorldMapLevelPopup::InitWithBalancing(AssetPtr<LevelBalancing> level,
                                           const std::optional<ScoreSystem::LevelResult>& result) {
    balancing = std::move(level);
    leavingWorldMap = false;
    scoreBar->InitWithBalancing(balancing);
    // A level without a saved result is shown with a score of 0.
    scoreBar->SetForScore(result ? result->bestScore : 0);
    if (!balancing->isChallenge) {
        if (foundMouse) foundMouse->SetActive(result && result->mouseFound);
        if (challengeCompleted) challengeCompleted->SetActive(result && result->objectiveCompleted);
    }
    if (onlyPlayButtonGroup) onlyPlayButtonGroup->SetActive(true);
    ShowTexts();
    StartRoutine(CloseWhilePopupsAreHeldBack());
}

void WorldMapLevelPopup::OnEnable() {
    auto events = Kvo::GameEventSystem::Context(this);
    events->localizationChanged.AddListener(this, &WorldMapLevelPopup::ShowTexts);
}

void WorldMapLevelPopup::OnDisable() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void WorldMapLevelPopup::ShowTexts() {
    // The popup listens from OnEnable on, so a language change can come while no level is set.
    if (!balancing) return;
    if (levelTitleText) levelTitleText->text = Localization::Localize(balancing->displayName);
    if (objectiveDescriptionText) {
        objectiveDescriptionText->text = Localization::Localize(balancing->objectiveDescription);
    }
    // Pads to two digits: 7 becomes "07", and 12 stays "12".
    if (levelNumberText) levelNumberText->text = fmt::format("{:02}", balancing->levelNumber);
}

void WorldMapLevelPopup::OnButtonPressed() {
    if (!balancing) return;
    // Set before Close, because PlayOnClosedSFX reads it to leave out the closing sound when a
    // level starts.
    leavingWorldMap = true;
    LevelsManifest::StartLevel(balancing);
    Close();
}

void WorldMapLevelPopup::PlayOnClosedSFX() {
    if (!leavingWorldMap) PopupBaseWindow::PlayOnClosedSFX();
}

Routine WorldMapLevelPopup::CloseWhilePopupsAreHeldBack() {
    while (true) {
        // Checked before the first wait, so a popup opened while others are held back does not
        // have to wait a frame to go.
        if (WorldMapDayButton_UI::preventPopups()) {
            // Removes the object without going through Close. The routine must end right after, as
            // its popup no longer exists.
            DestroyImmediate(GetGameObject());
            co_return;
        }
        co_await NextFrame();
    }
}
