/*
 * Drives the bar shown during a shift from game events and holds the state that decides whether
 * pausing is allowed. The start of a shift prepares the score bar and clock and opens the window;
 * Update then turns the clock while updateClock is set. The end of the shift stops the clock and
 * pausing but leaves the window open, and the end of the level closes it. Pausing needs both the
 * changing permission and a level that does not forbid it.
 */
#include "Scripts/GameBar/GameBarUI.h"

#include <cmath>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/GUI/PauseMenu.h"
#include "Scripts/GameBar/ScoreBar_UI.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Levels/LevelComposition.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(GameBarUI);

void GameBarUI::Describe(Schema<GameBarUI>& schema) {
    schema.Inherit<BaseWindow>()
        .Field("scoreBar", &GameBarUI::scoreBar)
        .Field("clockImage", &GameBarUI::clockImage)
        .Field("clockPointer", &GameBarUI::clockPointer)
        .Field("blinkingAtPercentage", &GameBarUI::blinkingAtPercentage)
        .Field("blinkSpeed", &GameBarUI::blinkSpeed)
        .Field("blinkFactor", &GameBarUI::blinkFactor)
        .Field("blinkColor", &GameBarUI::blinkColor)
        .Field("normalColor", &GameBarUI::normalColor)
        .Field("storyLevelBackground", &GameBarUI::storyLevelBackground)
        .Field("challengeLevelBackground", &GameBarUI::challengeLevelBackground)
        .Field("mouse", &GameBarUI::mouse)
        .Method("OnPauseButtonPressed", &GameBarUI::OnPauseButtonPressed);
}

void GameBarUI::OnEnable() {
    // Pausing stays off until a shift starts, whatever was left from an earlier use of the bar.
    _pauseAllowed = false;
    auto events = GameEventSystem::Context(this);
    events->scoreChanged.AddListener([this](int score) { scoreBar->AnimateForScore(score); });
    events->startOfShift.AddListener(this, &GameBarUI::OnStartOfService);
    events->endOfShift.AddListener(this, &GameBarUI::OnShiftOver);
    events->levelFinished.AddListener(this, &GameBarUI::OnLevelOver);
    events->levelLeft.AddListener(this, &GameBarUI::OnLevelOver);
    events->onClearLevel.AddListener(this, &GameBarUI::CloseGameUI);
    events->mouseFound.AddListener([this] { scoreBar->AnimateMouseFound(); });
    events->pauseClicked.AddListener(this, &GameBarUI::OnPauseClicked);
    events->levelReady.AddListener(this, &GameBarUI::OnLevelReady);
    events->aboutToOpenMinigame.AddListener([this] { SetPauseAllowed(false); });
    // Gives back the shift's state, not plain permission: if the shift ended while the mini-game
    // was open, shiftRunning is false and pausing stays off.
    events->miniGameClosed.AddListener([this] { SetPauseAllowed(shiftRunning); });
}

void GameBarUI::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void GameBarUI::OnStartOfService(const LevelComposition& level) {
    // An intro level gets no bar, clock or pause, since everything below is skipped.
    if (level.balancing->isGameIntro) return;
    SetPauseAllowed(true);
    shiftRunning = true;
    updateClock = true;
    if (level.challengeLevel()) {
        if (storyLevelBackground) storyLevelBackground->SetActive(false);
        if (challengeLevelBackground) challengeLevelBackground->SetActive(true);
        if (mouse) mouse->SetActive(false);
    }
    if (!LevelScheduler::Instance()) throw std::runtime_error("GameBarUI created before level creation");
    // Has to precede Open, so the bar appears empty and with this level's thresholds.
    scoreBar->InitWithBalancing(level.balancing);
    if (clockPointer && clockImage) clockPointer->SetLocalEulerAngles(Vector3(0));
    Open();
}

void GameBarUI::OnShiftOver() {
    ResetClock();
    shiftRunning = false;
    SetPauseAllowed(false);
}

void GameBarUI::OnLevelOver() {
    ResetClock();
    shiftRunning = false;
    CloseGameUI();
}

void GameBarUI::OnLevelReady(const LevelComposition& level) {
    SetPauseAllowed(false);
    // Kept apart from _pauseAllowed so that later events, such as a closing mini-game, cannot lift
    // a level's ban.
    levelForbidPause = level.balancing->forbidPause;
}

void GameBarUI::OnPauseButtonPressed() {
    if (PauseAllowed()) GameEventSystem::Events().pauseClicked.Invoke();
}

void GameBarUI::OnPauseClicked() {
    // Tested again because pauseClicked is a shared event and need not come from the button, which
    // makes its own test.
    if (!PauseAllowed()) return;
    PauseMenu::OnPauseClicked();
}

void GameBarUI::ResetClock() {
    // Update would otherwise turn the pointer and colour the dial again in the next frame.
    updateClock = false;
    if (clockPointer) clockPointer->SetLocalEulerAngles(Vector3(0));
    if (clockImage) clockImage->color = normalColor;
}

Ref<RectTransform> GameBarUI::GetScoreFillRectangle() const {
    return scoreBar->GetFillRectangle();
}

void GameBarUI::Update() {
    if (!updateClock || !clockPointer) return;
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    if (!scheduler) return;
    // Despite the name this is a fraction from 0 to 1: 0.25 turns the pointer by -90 degrees and
    // fills a quarter of the dial.
    const float progress = scheduler->GetLevelProgressPercentage();
    clockPointer->SetLocalEulerAngles({0, 0, -360 * progress});
    if (!clockImage) return;
    clockImage->SetFillAmount(progress);
    const float from = blinkingAtPercentage;
    // Below the limit the colour is not touched, so the dial keeps the normal colour that
    // ResetClock gave it.
    if (progress < from) return;
    // The distance past the limit enters twice, so the angle grows with its square and the
    // blinking speeds up. With the defaults, progress 0.9 gives 0.5 * 50 * 1 = 25 and progress 1
    // gives 1 * 50 * 2 = 100. A blink takes pi, so about 8 fall in the first half of the warning
    // and 24 in the second. The limit must stay below 1, or the division is by zero.
    const float angle = (progress - from) / (1 - from) * blinkSpeed * ((progress - from) * blinkFactor);
    const float blink = std::min(std::abs(std::sin(angle)), 1.f);
    // A blend of the two colours: blink 0 gives normalColor, 1 gives blinkColor, and 0.5 the
    // colour halfway between.
    clockImage->color = normalColor + (blinkColor + normalColor * -1) * blink;
}
