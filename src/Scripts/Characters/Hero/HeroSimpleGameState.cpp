#include "Scripts/Characters/Hero/HeroSimpleGameState.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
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
    // The passenger there may ask for something other than what she was sent for, or be someone else.
    const Station& station = *myParam->button.As<Station>();
    const Ref<Customer> occupant = station.GetOccupant();
    const AssetPtr<HeroService> service = occupant ? station.HeroServiceFor(*occupant) : nullptr;
    serving = service ? service->heroTimedAnimation : TimedAnimation();
    return gameIsRunning ? FollowGame() : serving.PlayOn(Rig());
}

Routine HeroSimpleGameState::FollowGame() {
    serving.StartPlayOn(Rig());
    co_await WaitUntil([this] { return !gameIsRunning; });
    co_await gestureAnimation.value_or(serving).Stop(Rig());
}
