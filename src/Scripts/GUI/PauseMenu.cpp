/*
 * Runs the popup that holds the pause, the settings and the ways out of a shift. OnOpening takes
 * the pause through HoldPause and OnClosed gives it back, so the game stays paused while the menu
 * animates. Going to the map, retrying and quitting pass through Confirm, which keeps its question
 * in dialog; Close shuts that question before the menu itself. Tabs change through SetCurrentTab,
 * which sets the size through SetExpanded, and ChangingSizeState reports the progress of the
 * resize as an event.
 */
#include "Scripts/GUI/PauseMenu.h"

#include <algorithm>

#include "Engine/Platform/Device.h"
#include "Engine/Platform/Display.h"
#include "Engine/Runtime.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Sound/AudioManager.h"
#include "Framework/Sound/MusicManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Application/ApplicationParameters.h"
#include "Scripts/Hints/HintManager.h"
#include "Scripts/Levels/LevelsManifest.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Shift/PauseManager.h"

using Kvo::AudioManager;
using Kvo::GameEventSystem;
using Kvo::PointerManager;

namespace {

// Matches the place of yesKey, counted from 0, in the list that Confirm passes to Init; the two
// must change together.
constexpr int yesChoice = 1;
constexpr float muffledMusicHz = 2000;

// The lowest bit of a tab's value decides the menu's size. A new tab that needs the expanded menu
// must have an odd value, such as 7; with 6 it would show at the small size.
bool IsOdd(PauseMenu::CurrentTab tab) {
    return (static_cast<int>(tab) & 1) != 0;
}

}  // namespace

ENGINE_REGISTER(PauseMenu);
ENGINE_REGISTER(ChangingSizeState);

Ref<PauseMenu> PauseMenu::menu;

void PauseMenu::Describe(Schema<PauseMenu>& schema) {
    schema.Inherit<PopupBaseWindow>()
        .Field("expandTriggerID", &PauseMenu::expandTriggerID)
        .Field("shrinkTriggerID", &PauseMenu::shrinkTriggerID)
        .Field("musicSlider", &PauseMenu::musicSlider)
        .Field("soundSlider", &PauseMenu::soundSlider)
        .Field("showHintsToggle", &PauseMenu::showHintsToggle)
        .Field("fullScreenToggle", &PauseMenu::fullScreenToggle)
        .Field("highQualityToggle", &PauseMenu::highQualityToggle)
        .Field("qualitySlider", &PauseMenu::qualitySlider)
        .Field("OnTabsOpenedSFX", &PauseMenu::OnTabsOpenedSFX)
        .Field("OnTabsClosedSFX", &PauseMenu::OnTabsClosedSFX)
        .Field("supportButton", &PauseMenu::supportButton)
        .Field("versionText", &PauseMenu::versionText)
        .Field("noKey", &PauseMenu::noKey)
        .Field("yesKey", &PauseMenu::yesKey)
        .Field("facebookURL", &PauseMenu::facebookURL)
        .Field("facebookButton", &PauseMenu::facebookButton)
        .Field("objectiveGauge", &PauseMenu::objectiveGauge)
        .Field("tabPages", &PauseMenu::tabPages)
        .Method("OnContinueButtonClicked", &PauseMenu::OnContinueButtonClicked)
        .Method("OnGotoMapButtonClicked", &PauseMenu::OnGotoMapButtonClicked)
        .Method("OnTryAgainButtonClicked", &PauseMenu::OnTryAgainButtonClicked)
        .Method("OnQuitApplicationClicked", &PauseMenu::OnQuitApplicationClicked)
        .Method("OnSupportButtonClicked", &PauseMenu::OnSupportButtonClicked)
        .Method("OnFacebookButtonClicked", &PauseMenu::OnFacebookButtonClicked)
        .Method("OnHowToPlayButtonClicked", &PauseMenu::OnHowToPlayButtonClicked)
        .Method("OnSettingsButtonClicked", &PauseMenu::OnSettingsButtonClicked)
        .Method("OnOurGameClicked", &PauseMenu::OnOurGameClicked)
        .Method("OnMusicVolumeChanged", &PauseMenu::OnMusicVolumeChanged)
        .Method("OnSoundVolumeChanged", &PauseMenu::OnSoundVolumeChanged)
        .Method("OnQualityChanged", &PauseMenu::OnQualityChanged)
        .Method("OnHighQualityToggle", &PauseMenu::OnHighQualityToggle)
        .Method("OnFullScreenToggle", &PauseMenu::OnFullScreenToggle)
        .Method("OnShowHintsToggle", &PauseMenu::OnShowHintsToggle);
}

void PauseMenu::TabPage::Describe(Schema<TabPage>& schema) {
    schema.Field("tab", &TabPage::tab).Field("selected", &TabPage::selected).Field("page", &TabPage::page);
}

void PauseMenu::ToggleOpenInCanvas(Ref<Canvas> canvas) {
    // Asks the pause, not the menu: when something else has paused the game and no menu exists,
    // the call neither closes nor opens anything.
    if (PauseManager::IsPaused()) {
        if (menu) menu->Close();
        return;
    }
    const auto list = Kvo::PopupManager::popupList();
    if (!list) return;
    menu = Kvo::PopupManager::PopWindow(list->pauseMenu.As<PauseMenu>(), false, std::move(canvas));
}

float PauseMenu::SliderToVolume(float slider) {
    return (maxVolume - minVolume) * std::clamp(slider, 0.f, 1.f) + minVolume;
}

// The inverse of SliderToVolume within the range: -20 dB gives 60 / 80 = 0.75. Volumes below -80
// give 0 and those above 0 give 1.
float PauseMenu::VolumeToSlider(float volume) {
    return std::clamp((volume - minVolume) / (maxVolume - minVolume), 0.f, 1.f);
}

void PauseMenu::Close() {
    // Once asked, a second request would only drop what the first is to be followed by.
    if (IsAskedToClose()) return;
    if (!dialog) {
        // Picks the base class's overload that takes a callback; a plain Close() here would call
        // this same method again.
        Close(nullptr);
        return;
    }
    if (dialog->IsAskedToClose()) return;  // its answer closes the menu if need be
    dialog->Close([this] {
        // Cleared before the second call, which then finds no question and goes on to close the
        // menu.
        dialog = nullptr;
        Close();
    });
}

void PauseMenu::OnEnable() {
    // Filling in the widgets below can fire their change handlers. While this flag is up the
    // handlers return at once, so opening the menu does not write settings back; a stored volume
    // of -100, for one, would come back as -80.
    initializing = true;
    if (versionText) {
        const Device& device = Device::Get();
        std::string version = ApplicationParameters::GetVersionNumber();
        // Model M and graphics device G turn version V into "V M [G]"; an empty one is left out
        // along with its space or brackets.
        if (!device.model.empty()) version += " " + device.model;
        if (!device.graphicsDevice.empty()) version += " [" + device.graphicsDevice + "]";
        versionText->SetText(version);
    }
    const Ref<AudioManager> audio = AudioManager::Instance();
    for (const auto& [slider, volume] : {std::pair{musicSlider, audio ? audio->GetGlobalMusicVolume() : 0.f},
                                         std::pair{soundSlider, audio ? audio->GetGlobalSFXVolume() : 0.f}}) {
        if (!slider) continue;
        // Without an audio manager the slider is locked and keeps its value; the 0 in the pair
        // above is then not used.
        slider->SetInteractable(static_cast<bool>(audio));
        if (audio) slider->SetValue(VolumeToSlider(volume));
    }
    if (fullScreenToggle && fullScreenToggle->GetGameObject().IsActiveSelf())
        fullScreenToggle->SetOn(Display::Get().fullScreen);
    // TODO(quality): the high-quality toggle and the quality slider show the performance manager's.
    if (showHintsToggle) showHintsToggle->SetOn(HintManager::GlobalShowHintsOption());
    initializing = false;
}

void PauseMenu::OnContinueButtonClicked() {
    // While the menu is closing, a further press must not invoke pauseClicked again. This method
    // does not call Close itself; it folds the tab away and raises the event.
    if (IsAskedToClose()) return;
    SetCurrentTab(CurrentTab::None);
    GameEventSystem::Events().pauseClicked.Invoke();
}

void PauseMenu::OnGotoMapButtonClicked() {
    Confirm("GUI_BackToMap_Title", "GUI_BackToMap_Content", [this] {
        // The follow-up captures nothing, so it does not depend on the menu still existing when it
        // runs. The level is stopped before the map is loaded.
        Close([] {
            LevelScheduler::StopCurrentLevel();
            LevelsManifest::LoadWorldMap();
        });
    });
}

void PauseMenu::OnTryAgainButtonClicked() {
    Confirm("GUI_TryAgain_Title", "GUI_TryAgain_Content", [this] { Close(LevelScheduler::RestartLevel); });
}

void PauseMenu::OnQuitApplicationClicked() {
    Confirm("GUI_Quit_Title", "GUI_Quit_Content", [] { Application::Quit(); });
}

void PauseMenu::Confirm(const std::string& titleKey, const std::string& contentKey, Callback onYes) {
    // One question at a time: a further button press while one is open, or while the menu is
    // closing, is dropped.
    if (IsAskedToClose() || dialog) return;
    SetCurrentTab(CurrentTab::None);
    dialog = Kvo::PopupManager::PopWindow(Kvo::PopupManager::popupList()->dialogPopup);
    if (!dialog) return;
    // The dialog's callbacks can outlive the menu, so they hold this reference and test it before
    // they touch a member or run onYes, which may itself use the menu.
    const Ref<PauseMenu> self = this;
    dialog->Init(
        [self, onYes = std::move(onYes)](int choice) {
            // A second press on an answer while the question is closing is ignored, so the first
            // choice stands.
            if (!self || !self->dialog || self->dialog->IsAskedToClose()) return;
            self->dialog->Close([self, onYes, choice] {
                if (!self) return;
                // The question is forgotten before its answer is acted on, so the menu counts none
                // as open when onYes runs. Another choice than yes ends here, with the menu still
                // up.
                self->dialog = nullptr;
                if (choice == yesChoice) onYes();
            });
        },
        titleKey, contentKey, {noKey, yesKey});
}

void PauseMenu::OnSupportButtonClicked() {
    GameEventSystem::Events().supportButtonClicked.Invoke();
}

void PauseMenu::OnFacebookButtonClicked() {
    SetCurrentTab(CurrentTab::None);
    Device::Get().OpenAddress(facebookURL);
}

void PauseMenu::OnHowToPlayButtonClicked() {
    GameEventSystem::Events().howToPlayPressed.Invoke();
    SetCurrentTab(CurrentTab::Howto);
}

void PauseMenu::OnSettingsButtonClicked() {
    SetCurrentTab(CurrentTab::settings);
}

void PauseMenu::OnOurGameClicked() {
    SetCurrentTab(CurrentTab::OurGames);
}

void PauseMenu::OnMusicVolumeChanged(float value) {
    if (initializing) return;
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->ChangeGlobalMusicVolume(SliderToVolume(value));
}

void PauseMenu::OnSoundVolumeChanged(float value) {
    if (initializing) return;
    if (const Ref<AudioManager> audio = AudioManager::Instance())
        audio->ChangeGlobalSFXVolume(SliderToVolume(value));
}

void PauseMenu::OnQualityChanged(float /*value*/) {
    if (initializing) return;
    // TODO(quality): the performance manager's UserSetQuality(value).
}

void PauseMenu::OnHighQualityToggle(bool /*on*/) {
    if (initializing) return;
    // TODO(quality): the performance manager's UserSetQuality(on).
}

void PauseMenu::OnFullScreenToggle(bool on) {
    if (initializing) return;
    Display::Get().fullScreen = on;
}

void PauseMenu::OnShowHintsToggle(bool on) {
    if (initializing) return;
    HintManager::SetGlobalShowHintsOption(on);
}

void PauseMenu::SetExpanded(bool value) {
    // Keeps the trigger and the sound to real changes of size, so moving between two expanded tabs
    // plays neither.
    if (value == expanded) return;
    expanded = value;
    SetTrigger(Animator::StringToHash(value ? expandTriggerID : shrinkTriggerID));
    Kvo::SFXSingletonPlayer::StaticPlay(value ? OnTabsOpenedSFX : OnTabsClosedSFX, audioMixerGroup);
}

// Choosing the current tab again closes it. From None (0), settings (3) differs in parity and
// expands the menu; Howto (1) then swaps the page at the same size; Howto once more sets None and
// shrinks it. Asking for None when none is chosen changes nothing.
void PauseMenu::SetCurrentTab(CurrentTab value) {
    if (value == tab) {
        tab = CurrentTab::None;
        SetExpanded(false);
    } else {
        // Compares with the old tab, so it must run before the assignment below.
        if (IsOdd(value) != IsOdd(tab)) SetExpanded(IsOdd(value));
        tab = value;
    }
    ShowTab();
}

void PauseMenu::ShowTab() {
    for (const TabPage& entry : tabPages) {
        if (entry.selected) entry.selected->SetActive(entry.tab == tab);
        if (entry.page && tab != CurrentTab::None) entry.page->SetActive(entry.tab == tab);
    }
}

void PauseMenu::ShowExternalLinks(bool shown) {
    if (supportButton) supportButton->SetActive(shown);
    if (facebookButton) facebookButton->SetActive(shown);
}

void PauseMenu::OnOpening() {
    HoldPause(true);
    const auto music = Kvo::MusicManager::Instance();
    // The pointer to this menu marks who muffles, and OnClosing passes the same one to Unmuffle.
    // Outside a level there is no LevelScheduler and the music is left as it is.
    if (music && LevelScheduler::Instance()) music->Muffle(this, muffledMusicHz);
    // TODO(publisher): hidden when the configuration disables external links.
    ShowExternalLinks(true);
    PopupBaseWindow::OnOpening();
}

void PauseMenu::OnOpened() {
    PopupBaseWindow::OnOpened();
    // Added once the menu is fully open and removed in OnClosing, so credits clicked during either
    // animation do not ask it to close.
    GameEventSystem::Events().creditsClicked.AddListener([this] { Close(); }, this);
}

void PauseMenu::OnClosing() {
    // Not the base step: the menu stays responsive while it shrinks, and the framework's askedToClose
    // keeps the back key from closing it twice.
    PlayOnClosedSFX();
    if (const auto music = Kvo::MusicManager::Instance()) music->Unmuffle(this);
    GameEventSystem::UnregisterFromAllEvents(this);
}

void PauseMenu::OnClosed() {
    // Released here and not in OnClosing, so that the shift does not run on behind a menu that is
    // still folding away.
    HoldPause(false);
    PopupBaseWindow::OnClosed();
}

void PauseMenu::OnDestroy() {
    // Cleared away with a level while it was up, it must not leave the next one paused.
    if (holdsPause && Kvo::PopupManager::IsPlaying()) HoldPause(false);
    PopupBaseWindow::OnDestroy();
}

void PauseMenu::HoldPause(bool held) {
    // Lets OnDestroy tell whether this menu still holds the pause. After a normal OnClosed it is
    // false, and destroying the menu leaves a pause set by something else alone.
    holdsPause = held;
    PauseManager::SetIsPaused(held);
    PointerManager::Block(PointerManager::Pause_Menu, held);
}

void ChangingSizeState::OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& state) {
    // The normalized time can pass 1 when a state runs beyond its clip's length; the clamp keeps
    // the reported value between 0 and 1.
    const float t = std::clamp(state.normalizedTime, 0.f, 1.f);
    // A quarter of the way in, a positive speed reports 0.75 and a speed of zero or less reports
    // 0.25.
    GameEventSystem::Events().pauseMenuChangeSize.Invoke(state.speed > 0 ? 1 - t : t);
}

void ChangingSizeState::OnStateExit(Animator& animator, const AnimatorStateInfo& state) {
    // The last update may fall short of the end, at 0.97 say. Reporting once more on exit, with a
    // time of 1.02 clamped to 1, gives listeners exactly 0 or 1 after a full run.
    OnStateUpdate(animator, state);
}
