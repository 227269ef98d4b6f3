/*
 * Ties a window's opening and closing to the popup stack, the popup events, the sounds and the
 * loading screen. Open lists the window and raises the flag isOnStack. OnClosed takes it off once
 * the closing has ended, unless a subclass did so earlier through LeaveStack. The flag keeps the
 * different ways off the stack from removing the same window twice.
 */
#include "Framework/PopupManager/PopupBaseWindow.h"

#include <utility>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"

namespace Kvo {

ENGINE_REGISTER(PopupBaseWindow);

void PopupBaseWindow::Describe(Schema<PopupBaseWindow>& schema) {
    schema.Inherit<BaseWindow>()
        .Field("isFullScreen", &PopupBaseWindow::isFullScreen)
        .Field("alwaysLoaded", &PopupBaseWindow::alwaysLoaded)
        .Field("closeOnBackButton", &PopupBaseWindow::closeOnBackButton)
        .Field("usesLoadingScreen", &PopupBaseWindow::usesLoadingScreen)
        .Field("usesBlocker", &PopupBaseWindow::usesBlocker)
        .Field("blockerColor", &PopupBaseWindow::blockerColor)
        .Field("audioMixerGroup", &PopupBaseWindow::audioMixerGroup)
        .Field("onOpenedSFX", &PopupBaseWindow::onOpenedSFX)
        .Field("onClosedSFX", &PopupBaseWindow::onClosedSFX)
        .Field("onClickedSFX", &PopupBaseWindow::onClickedSFX)
        .Field("closeButtons", &PopupBaseWindow::closeButtons)
        .Field("enforceScreenRatio", &PopupBaseWindow::enforceScreenRatio);
}

void PopupBaseWindow::Awake() {
    for (const Ref<Button>& button : closeButtons) button->onClick.AddListener(this, [this] { Close(); });
}

void PopupBaseWindow::OnDestroy() {
    // PopupManager::Clear has already lowered the flag of the popups it destroys, so they don't
    // touch the stack again.
    if (isOnStack) PopupManager::RemoveFromStack(*this);
}

void PopupBaseWindow::Open() {
    BaseWindow::Open();
    PopupManager::AddOnStack(*this);
    isOnStack = true;
    GameEventSystem::Events().onOpenPopup.Invoke(this);
}

void PopupBaseWindow::OnOpening() {
    BaseWindow::OnOpening();
    PlayOnOpenedSFX();
}

void PopupBaseWindow::OnOpened() {
    BaseWindow::OnOpened();
    if (usesLoadingScreen) PopupManager::HideLoadingScreen();
}

void PopupBaseWindow::OnClosing() {
    BaseWindow::OnClosing();
    PlayOnClosedSFX();
}

void PopupBaseWindow::OnClosed() {
    // With cancelClose set the window keeps its place on the stack, though onClosedPopup is still
    // raised.
    if (!cancelClose) LeaveStack();
    GameEventSystem::Events().onClosedPopup.Invoke(this);
    BaseWindow::OnClosed();
}

void PopupBaseWindow::LeaveStack() {
    // Reading and lowering the flag in one step makes a second call do nothing: after an early
    // LeaveStack, the one from OnClosed returns here.
    if (!std::exchange(isOnStack, false)) return;
    PopupManager::RemoveFromStack(*this);
}

void PopupBaseWindow::PlayOnOpenedSFX() {
    SFXSingletonPlayer::StaticPlay(onOpenedSFX, audioMixerGroup);
}

void PopupBaseWindow::PlayOnClosedSFX() {
    SFXSingletonPlayer::StaticPlay(onClosedSFX, audioMixerGroup);
}

}  // namespace Kvo
