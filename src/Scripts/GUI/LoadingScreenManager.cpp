/*
 * Passes loading screen requests from the event bus to PopupManager while the component is
 * enabled. The way back runs through the animator: leaving an opening or closing state invokes
 * loadingScreenOpened or loadingScreenClosed, so completion is learned from these events, not from
 * the request returning.
 */
#include "Scripts/GUI/LoadingScreenManager.h"

#include "Framework/EventSystem/GameEventSystem.h"

ENGINE_REGISTER(LoadingScreenManager);
ENGINE_REGISTER(LoadingOpenState);
ENGINE_REGISTER(LoadingCloseState);

void LoadingScreenManager::OnEnable() {
    auto events = Kvo::GameEventSystem::Context(this);
    events->requestOpenLoadingScreen.AddListener(this, &LoadingScreenManager::ShowLoadingScreen);
    events->requestOpenLoadingScreenImmediate.AddListener(this,
                                                          &LoadingScreenManager::ShowLoadingScreenImmediate);
    events->requestCloseLoadingScreen.AddListener(this, &LoadingScreenManager::HideLoadingScreen);
}

void LoadingScreenManager::OnDisable() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}

void LoadingOpenState::OnStateExit(Animator&, const AnimatorStateInfo&) {
    Kvo::GameEventSystem::Events().loadingScreenOpened.Invoke();
}

void LoadingCloseState::OnStateExit(Animator&, const AnimatorStateInfo&) {
    // Comes before the event, so listeners run after the toggle.
    Kvo::PopupManager::ToggleLoadingThingy(true);
    Kvo::GameEventSystem::Events().loadingScreenClosed.Invoke();
}
