#pragma once

#include <string>

#include "Framework/Core/Singleton.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Shift/WaitForLevelTime.h"

class MiniGame;
namespace Kvo {
class BasePopupDialog;
}

/// Runs a level from its intro to its result, and keeps the level clock in which all of play is measured.
/// Every level has one in its scenes; elsewhere there is none.
class LevelScheduler : public Kvo::Singleton<LevelScheduler> {
public:
    /// Whole ms since the shift began. Each frame's fraction is dropped, so at 60 frames a second it runs
    /// 4 % slow. It stands during a pause, a cut-scene and any mini-game but a challenge.
    static int levelTime();
    static void SetLevelTime(int time);
    static float floatLevelTime() { return static_cast<float>(levelTime()); }
    static void SetFloatLevelTime(float time) { SetLevelTime(static_cast<int>(time)); }

    /// The step, in seconds, of all that moves in level time: 0 in a frame in which the clock stands.
    static float floatLevelDeltaTime();

    /// True if there is no scheduler.
    static bool CheckInstance() { return !Instance(); }

    /// The scheduler's CurrentLevel, or none if there is no scheduler.
    static AssetPtr<LevelBalancing> RunningLevel() { return Instance() ? Instance()->currentLevel : nullptr; }

    /// Ends the running level, if there is one, and asks for the loading screen.
    static void StopCurrentLevel();
    static void RestartLevel();

    /// 0 at the start of the shift, 1 at its end, and more while the last passengers are served.
    float GetLevelProgressPercentage() const { return floatLevelTime() / floatLevelDuration; }

    /// None until levelLoaded, which comes after the level's objects have started.
    const AssetPtr<LevelBalancing>& CurrentLevel() const { return currentLevel; }

    bool IsRunning() const { return playRoutine.IsRunning(); }
    bool IsInMinigame() const { return _isInMinigame != nullptr; }
    bool IsPlayingCinematic() const { return _isPlayingCine; }
    bool GameStarted() const { return gameStarted; }

    /// Whether the level was left, or finished before its time.
    bool Stopped() const { return stopped; }

    void Stop();
    void StartShop();

    /// Ends when the player has closed the warning.
    Routine WarnAboutAdsProblem(bool alternative);

    // Cheats, and their labels.
    static void ToggleIntros();
    static bool LDSkipIntro();
    static std::string SkipIntroMenu();
    static void ToggleShop();
    static bool LDSkipShop();
    static std::string SkipShopMenu();
    static void Restart();
    static std::string GetCurrentLevel();
    static void FinishLevel();
    static void FinishLevelWith3Stars();
    void DebugState(std::string text);

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    int UpdateOrder() const override { return -1000; }  // everything else reads this frame's time

    void OnLevelLoaded(const LevelComposition& level) { currentLevel = level.balancing; }
    void OnLevelReady(const LevelComposition& level);
    void OnMiniGameStarted(AssetPtr<MiniGame> game) { _isInMinigame = std::move(game); }
    void OnMiniGameFinished() { _isInMinigame = nullptr; }
    void OnCinematicStarted() { StartRoutine(SetPlayingCinematic(true)); }
    void OnCinematicFinished() { StartRoutine(SetPlayingCinematic(false)); }
    void OnOutroFinished();

    Routine SetPlayingCinematic(bool playing);
    Routine PlayCurrentLevel(LevelComposition level);
    Routine PlayShift(LevelComposition level);
    void OpenResultPopup();

    RoutineHandle playRoutine;
    AssetPtr<LevelBalancing> currentLevel;
    AssetPtr<MiniGame> _isInMinigame;
    float floatLevelDuration = 1;  // ms
    bool _isPlayingCine = false;
    bool gameStarted = false;
    bool stopped = false;
    std::string debugState;
    Ref<Kvo::BasePopupDialog> errorDialog;
};
