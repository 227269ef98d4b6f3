#pragma once

#include <optional>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Text.h"
#include "Engine/Text/Font.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/PopupManager/PopupBaseWindow.h"
#include "Framework/Saves/PlayerData.h"
#include "Scripts/ScoreSystem/ScoreSystem.h"

class LevelBalancing;

/// One level on the world map. It is locked, playable (glowing) or won with up to three stars, and it
/// plays once what the last shift added: new stars, the mouse, the diamond. All that it has shown is kept
/// in the level's saved result, so a reveal cut short plays again on the next visit. The first win that
/// it reveals unlocks the level after it, and that unlock can be picked up again after a quit.
class WorldMapDayButton_UI : public Kvo::KvoMono {
public:
    /// What the end of the unlock animation does.
    enum class WhenUnlocked {
        OpenPlayPopup = 0,
        DoNothing = 1,
        SendUnlockEvent = 2,
        SendUnlockAndOpenPlay = 3
    };

    static void Describe(Schema<WorldMapDayButton_UI>& schema);

    /// While set, by a window that covers the map, no unlock goes on and no level popup stays open.
    static Ref<GameObject>& preventPopups();
    /// The number of the last story level whose unlock began, and whose unlock ended; -1 for none.
    static Kvo::PlayerData::ProfileInt& startedUnlock();
    static Kvo::PlayerData::ProfileInt& finishedUnlock();

    void OnButtonClicked();
    void OnUnlockFinished();

    /// Also shows the level's number.
    void SetBalancing(AssetPtr<LevelBalancing> level);
    const AssetPtr<LevelBalancing>& GetBalancing() const { return balancing; }
    void SetMustBeCompleted(Ref<WorldMapDayButton_UI> button) { mustBeCompleted = std::move(button); }
    const Ref<WorldMapDayButton_UI>& MustBeCompleted() const { return mustBeCompleted; }
    bool ShouldShowUnlockPopup() const { return static_cast<bool>(unlockPopupTemplate); }

    /// Whether the level's first win has been shown on the map. Caches the saved result.
    bool CompletedAndPlayedResult();

    /// The page that holds it: the place of its parent among its siblings.
    int Page() const;

    // Behind the map's cheats.
    void CheatWinLevel(bool sendAnimEvent, int stars);
    void CheatUnlock();
    Routine TestAddStars();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    Routine Init() override;

private:
    bool IsStory() const;
    void SetForUnlockedLevel(int starCount);
    void SetForLockedLevel();
    void OnFirstResultPlayed(const Ref<WorldMapDayButton_UI>& button);
    void SaveResult();

    Routine UnlockStars(int newStars);
    Routine Reveal(Ref<GameObject> revealed);
    Routine Unlock(float delay);
    void PlayUnlockAnimation();
    Routine OpenPlayPopupAfterDelay();
    /// Waits so many seconds of game time, from the start again each frame that popups are held back,
    /// and then for as long as they are.
    static Routine WaitHeldBack(float seconds);

    AssetPtr<LevelBalancing> balancing;
    Ref<WorldMapDayButton_UI> mustBeCompleted;  // whose first win unlocks this one
    Ref<GameObject> lockedButton;
    Ref<GameObject> unlockedButton;
    Ref<Animator> unlockAnimator;  // the last frame of its animation calls OnUnlockFinished
    float animationDelay = 1;      // s
    float starUnlockDelay = 0;     // s
    float nextLevelsUnlockDelay = 1;
    float openPlayMenuDelay = 2;
    std::vector<Ref<GameObject>> stars;
    Ref<GameObject> mouseFound;
    Ref<GameObject> diamondFound;
    Ref<GameObject> smallParticleVFX;  // a template
    Ref<GameObject> glow;
    Ref<Kvo::PopupBaseWindow> unlockPopupTemplate;
    Kvo::TextKey unlockedTitle;
    Kvo::TextKey unlockedMessage;
    Kvo::TextKey unlockedSecondMessage;
    AssetPtr<Sprite> unlockedSprite;
    bool unlockedShowUnlocked = true;
    Ref<Text> levelNumber;
    AssetPtr<FontMaterial> levelNumberUnlockedMaterial;
    AssetPtr<FontMaterial> levelNumberLockedMaterial;
    WhenUnlocked whenUnlocked = WhenUnlocked::OpenPlayPopup;

    bool unlockProblemDetected = false;
    int currentStars = 0;
    std::optional<ScoreSystem::LevelResult> levelResult;
};
