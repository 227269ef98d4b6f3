#pragma once

#include <optional>

#include "Engine/Interface/Text.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"

class LevelBalancing;
class ScoreBar_UI;

/// The popup of a level on the world map: its number, name and objective, the best score against its
/// stars, what was found in it, and the way in. It goes away at once while another full window covers
/// the map.
class WorldMapLevelPopup : public Kvo::PopupBaseWindow {
public:
    static void Describe(Schema<WorldMapLevelPopup>& schema);

    /// None for a level never played.
    void InitWithBalancing(AssetPtr<LevelBalancing> level,
                           const std::optional<ScoreSystem::LevelResult>& result);

    /// Play.
    void OnButtonPressed();

    const AssetPtr<LevelBalancing>& Balancing() const { return balancing; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void PlayOnClosedSFX() override;

private:
    void ShowTexts();
    Routine CloseWhilePopupsAreHeldBack();

    Ref<GameObject> foundMouse;
    Ref<GameObject> challengeCompleted;
    Ref<Text> levelNumberText;
    Ref<Text> levelTitleText;
    Ref<Text> objectiveDescriptionText;
    Ref<ScoreBar_UI> scoreBar;
    Ref<GameObject> mouseAndChallengeArea;
    Ref<GameObject> onlyPlayButtonGroup;
    bool leavingWorldMap = false;
    AssetPtr<LevelBalancing> balancing;
};

/// The same for a challenge level, from a template of its own.
class WorldMapChallengePopup : public WorldMapLevelPopup {};
