#pragma once

#include <vector>

#include "Engine/Audio/AudioMixer.h"
#include "Engine/Interface/Button.h"
#include "Framework/PopupManager/BaseWindow.h"

namespace Kvo {

class SFX;

/// A window that is on the popup stack from Open until it has closed or is destroyed. PopupManager makes
/// them from their templates.
class PopupBaseWindow : public BaseWindow {
public:
    static void Describe(Schema<PopupBaseWindow>& schema);

    using BaseWindow::Open;
    void Open() override;

    /// The stack has let go of it, and of every other window: it is off the stack until it opens again,
    /// however it closes or goes.
    void OnStackCleared() { isOnStack = false; }

    /// Whether it stays above the blocker when that opens.
    virtual bool UnBlocable() const { return false; }

    bool CloseOnBackButton() const { return closeOnBackButton; }
    bool UsesLoadingScreen() const { return usesLoadingScreen; }
    bool IsFullScreen() const { return isFullScreen; }
    bool UsesBlocker() const { return usesBlocker; }
    Color BlockerColor() const { return blockerColor; }

    bool enforceScreenRatio = false;

protected:
    void Awake() override;
    void OnDestroy() override;

    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;

    /// Takes it off the stack before its closing has ended, for a window that others may cover meanwhile.
    void LeaveStack();

    virtual void PlayOnOpenedSFX();
    virtual void PlayOnClosedSFX();

    bool isFullScreen = false;  // it hides the other popups
    bool alwaysLoaded = false;
    bool closeOnBackButton = true;
    bool usesLoadingScreen = false;
    bool usesBlocker = false;
    Color blockerColor{0.25f, 0.25f, 0.25f, 0};
    AudioMixerGroup audioMixerGroup;
    AssetPtr<SFX> onOpenedSFX;
    AssetPtr<SFX> onClosedSFX;
    AssetPtr<SFX> onClickedSFX;  // for the buttons of subclasses
    std::vector<Ref<Button>> closeButtons;

private:
    bool isOnStack = false;
};

}  // namespace Kvo
