/*
 * Runs the gestures of a game in sequence, driven by their completion: each gesture's callback
 * calls NextGesture, which pops the following one or ends the game when none is left. The index
 * always points at the gesture to come, and the callback is held on one gesture at a time.
 * Clearing the level destroys the open gesture along with the runner.
 */
#include "Scripts/Gestures/SimpleGameRunner.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Gestures/BaseGesture.h"
#include "Scripts/Gestures/ISimpleGameDataProvider.h"
#include "Scripts/Gestures/SimpleGame.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(SimpleGameRunner);

void SimpleGameRunner::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->onClearLevel.AddListener(this, &SimpleGameRunner::OnClearLevel);
}

void SimpleGameRunner::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void SimpleGameRunner::OnClearLevel() {
    if (currentGesture) Destroy(currentGesture->GetGameObject());
    Destroy(GetGameObject());
}

void SimpleGameRunner::Execute(AssetPtr<SimpleGame> game, std::shared_ptr<ISimpleGameDataProvider> host) {
    simpleGame = std::move(game);
    provider = std::move(host);
    current = 0;
    // The deadline is fixed before the first gesture pops, so the time spent on all of them
    // counts.
    quickActionDeadLine = LevelScheduler::levelTime() + simpleGame->quickActionTime;
    GameEventSystem::Events().simpleGameStarted.Invoke(simpleGame);
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.simpleGamePopsSFX, tuning.miniGameAMG);
    NextGesture();
}

void SimpleGameRunner::NextGesture() {
    // The finished gesture must not call back again, or a gesture would be skipped.
    if (currentGesture) currentGesture->RemoveOnGestureComplete(this);
    if (current >= static_cast<int>(simpleGame->gesturesParameters.size())) return EndGame();

    const GestureParameters& parameters = simpleGame->gesturesParameters[current];
    currentGesture = Kvo::PopupManager::PopWindow(provider->GetTemplate(parameters.gestureType), true);
    // Without a popup the run stops here, and the host is not told of an end.
    if (!currentGesture) return;
    // The host places the popup before it is set up, because the gesture actions take their centre
    // and end points from its position.
    provider->OnNewGesture(current, *currentGesture);
    currentGesture->InitWithParams(parameters);
    // The count goes up first, so the test below asks whether another gesture follows: at the last
    // of three it is 3 < 3, which is false.
    ++current;
    // The end of the game sounds for the stroke that completes the last one.
    currentGesture->SetSoundsItsEnd(current < static_cast<int>(simpleGame->gesturesParameters.size()));
    currentGesture->AddOnGestureComplete(this, [this] { NextGesture(); });
}

void SimpleGameRunner::EndGame() {
    const bool rewarded = provider->OnEndGame(quickActionDeadLine);
    GameEventSystem::Events().simpleGameFinished.Invoke(simpleGame);
    if (rewarded) return;
    const GameParameters& tuning = GameParameters::Get();
    Kvo::SFXSingletonPlayer::StaticPlay(tuning.simpleGameCompletedSFX, tuning.miniGameAMG);
}

void SimpleGameRunner::Cancel() {
    if (!currentGesture) return;
    // The callback goes before the close, so that closing cannot pop the next gesture.
    currentGesture->RemoveOnGestureComplete(this);
    currentGesture->Close();
    currentGesture = nullptr;
}
