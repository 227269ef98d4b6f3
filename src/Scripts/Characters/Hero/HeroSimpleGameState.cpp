#include "Scripts/Characters/Hero/HeroSimpleGameState.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Gestures/BaseGesture.h"

using Kvo::GameEventSystem;

void HeroSimpleGameState::begin() {
    gameIsRunning = false;
    {
        auto events = GameEventSystem::Context(this);
        events->simpleGameStarted.AddListener(this, &HeroSimpleGameState::OnSimpleGameStarted);
        events->simpleGameFinished.AddListener(this, &HeroSimpleGameState::OnSimpleGameFinished);
        events->onGestureProgress.AddListener([this](const Ref<BaseGesture>& gesture) {
            OnGestureProgress(gesture->HeroAnimation(), gesture->AnimProgess());
        });
    }
    WorkState::begin();
}

void HeroSimpleGameState::update(float deltaTime) {
    // She may start working in this call. Only a game that her workStarting starts is hers to wait for.
    gameIsRunning = false;
    WorkState::update(deltaTime);
}

void HeroSimpleGameState::end() {
    GameEventSystem::UnregisterFromAllEvents(this);
    gestureAnimation.reset();
    WorkState::end();
}

void HeroSimpleGameState::OnGestureProgress(const TimedAnimation& animation, float progress) {
    if (!animation.HasClip()) return;
    if (!gestureAnimation) gestureAnimation.emplace(animation).StartPlayOn(Rig());
    gestureAnimation->SetAdvance(Rig(), progress);
}

Routine HeroSimpleGameState::WaitForEndOfWork() {
    return gameIsRunning ? FollowGame() : WorkState::WaitForEndOfWork();
}

Routine HeroSimpleGameState::FollowGame() {
    myParam->timedAnimation.StartPlayOn(Rig());
    co_await WaitUntil([this] { return !gameIsRunning; });
    co_await gestureAnimation.value_or(myParam->timedAnimation).Stop(Rig());
}
