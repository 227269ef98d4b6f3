#pragma once

#include "Engine/Interface/Image.h"
#include "Framework/PopupManager/BaseWindow.h"

class ScoreBar_UI;
class LevelBalancing;
struct LevelComposition;

/// The top bar of a shift: the score bar, the shift's clock, whose dial blinks towards red near the end,
/// and the pause button. It opens when a shift starts and closes when the level ends or is left. It holds
/// the rule of when the player may pause: only while the shift runs, outside mini-games, and never in a
/// level that forbids it.
class GameBarUI : public Kvo::BaseWindow {
public:
    static void Describe(Schema<GameBarUI>& schema);

    bool PauseAllowed() const { return _pauseAllowed && !levelForbidPause; }
    void SetPauseAllowed(bool allowed) { _pauseAllowed = allowed; }

    void OnPauseButtonPressed();
    void ResetClock();
    void CloseGameUI() { Close(); }
    Ref<RectTransform> GetScoreFillRectangle() const;
    Ref<ScoreBar_UI> GetScoreBar() const { return scoreBar; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    void OnStartOfService(const LevelComposition& level);
    void OnShiftOver();
    void OnLevelOver();
    void OnLevelReady(const LevelComposition& level);
    void OnPauseClicked();

    Ref<ScoreBar_UI> scoreBar;
    Ref<Image> clockImage;  // filled as the shift runs
    Ref<RectTransform> clockPointer;
    float blinkingAtPercentage = 0.8f;  // of the shift
    float blinkSpeed = 50;
    float blinkFactor = 10;
    Color blinkColor = Color::red;
    Color normalColor = Color::green;
    Ref<GameObject> storyLevelBackground;
    Ref<GameObject> challengeLevelBackground;
    Ref<GameObject> mouse;

    bool updateClock = false;
    bool levelForbidPause = false;
    bool _pauseAllowed = false;
    bool shiftRunning = false;  // a mini-game that closes after the shift gives no pause back
};
