#pragma once

#include <string>
#include <vector>

#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Text.h"
#include "Engine/Interface/Toggle.h"
#include "Framework/Localization/TextKey.h"
#include "Framework/PopupManager/BasePopupDialog.h"
#include "Framework/Sound/SFX.h"

/// The one popup that pauses a shift and holds the game's settings. While it is opening, open or closing
/// the game is paused, the floor takes no pointer and, in a level, the music is muffled. Each of its
/// actions that leaves the shift asks first, and an answered question is carried out however the player
/// presses on meanwhile.
class PauseMenu : public Kvo::PopupBaseWindow {
public:
    enum class CurrentTab { None = 0, Howto = 1, settings = 3, OurGames = 5 };  // odd: expanded

    static void Describe(Schema<PauseMenu>& schema);

    /// The top bar's pause button.
    static void OnPauseClicked() { ToggleOpenInCanvas({}); }

    /// Closes the menu when the game is paused, else pops one on that canvas (none: the main one).
    static void ToggleOpenInCanvas(Ref<Canvas> canvas);

    /// Between a slider (0 to 1) and the mixer's decibels.
    static float SliderToVolume(float slider);
    static float VolumeToSlider(float volume);

    static Ref<PauseMenu> menu;  // the last one opened

    static constexpr float minVolume = -80.0f;
    static constexpr float maxVolume = 0.0f;

    using PopupBaseWindow::Close;
    /// Closes its question first, if one is open.
    void Close() override;

    void OnContinueButtonClicked();
    void OnGotoMapButtonClicked();
    void OnTryAgainButtonClicked();
    void OnQuitApplicationClicked();
    void OnSupportButtonClicked();
    void OnFacebookButtonClicked();
    void OnHowToPlayButtonClicked();
    void OnSettingsButtonClicked();
    void OnOurGameClicked();

    void OnMusicVolumeChanged(float value);
    void OnSoundVolumeChanged(float value);
    void OnQualityChanged(float value);
    void OnHighQualityToggle(bool on);
    void OnFullScreenToggle(bool on);
    void OnShowHintsToggle(bool on);

    bool Expanded() const { return expanded; }
    void SetExpanded(bool value);
    CurrentTab currentTab() const { return tab; }
    void SetCurrentTab(CurrentTab value);

    Ref<Kvo::BasePopupDialog> dialog;  // the question that is open, if any

protected:
    void OnEnable() override;
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;
    void OnDestroy() override;

private:
    /// A tab's button and the page that it opens.
    struct TabPage {
        static void Describe(Schema<TabPage>& schema);

        CurrentTab tab = CurrentTab::None;
        Ref<GameObject> selected;  // shown on the button while its tab is chosen
        Ref<GameObject> page;
    };

    /// Marks the chosen tab's button and shows its page. With none chosen the last page stays, to fold away.
    void ShowTab();
    /// The pause and the floor's block, from the start of opening to the end of closing.
    void HoldPause(bool held);
    /// Asks, and runs `onYes` once the question has closed on a yes.
    void Confirm(const std::string& titleKey, const std::string& contentKey, Callback onYes);
    void ShowExternalLinks(bool shown);

    std::string expandTriggerID = "extend";
    std::string shrinkTriggerID = "shrink";
    Ref<Slider> musicSlider;
    Ref<Slider> soundSlider;
    Ref<Toggle> showHintsToggle;
    Ref<Toggle> fullScreenToggle;
    Ref<Toggle> highQualityToggle;
    Ref<Slider> qualitySlider;
    AssetPtr<Kvo::SFX> OnTabsOpenedSFX;
    AssetPtr<Kvo::SFX> OnTabsClosedSFX;
    Ref<GameObject> supportButton;
    Ref<Text> versionText;
    Kvo::TextKey noKey = "GUI_Global_No";
    Kvo::TextKey yesKey = "GUI_Global_Yes";
    std::string facebookURL;
    Ref<GameObject> facebookButton;
    Ref<GameObject> objectiveGauge;
    std::vector<TabPage> tabPages;

    bool expanded = false;
    bool initializing = false;
    bool holdsPause = false;
    CurrentTab tab = CurrentTab::None;
};

/// On the state in which the menu changes size: tells the level how far that has gone, from 1 to 0 as
/// the menu grows and from 0 to 1 as it shrinks back.
class ChangingSizeState : public StateBehaviour {
    void OnStateUpdate(Animator& animator, const AnimatorStateInfo& state) override;
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override;
};
