#pragma once

#include "Engine/Animation/StateBehaviour.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/PopupManager/PopupManager.h"

/// Opens and closes the loading screen when the event bus asks.
class LoadingScreenManager : public Kvo::KvoMono {
public:
    void ShowLoadingScreen() { Kvo::PopupManager::ShowLoadingScreen(false); }
    void ShowLoadingScreenImmediate() { Kvo::PopupManager::ShowLoadingScreen(true); }
    void HideLoadingScreen() { Kvo::PopupManager::HideLoadingScreen(); }

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// Goes on the states in which the loading screen opens. Once one is left, scenes may change unseen.
class LoadingOpenState : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};

/// Goes on the state in which the loading screen closes.
class LoadingCloseState : public StateBehaviour {
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};
