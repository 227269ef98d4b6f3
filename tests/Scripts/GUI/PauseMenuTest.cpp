/*
 * Opens the pause menu over a running shift and checks its effect on the pause, the pointer, the
 * volumes, the hints option and the level. PauseMenu::menu refers to the open menu and is empty
 * once it has closed, so tests use it to see both. Most tests call the menu's click handlers
 * directly and then step half a second to let it open, close or bring up a question. Restarting,
 * going to the map and quitting ask first, and Answer presses the reply.
 */
#include "Engine/Interface/LayoutElement.h"
#include "Engine/Platform/Device.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Sound/AudioManager.h"
#include "Scripts/Application/ApplicationParameters.h"
#include "Scripts/GUI/PauseMenu.h"
#include "Scripts/Hints/HintManager.h"
#include "Scripts/Shift/PauseManager.h"
#include "Support/SmallGameTest.h"

namespace {

using Kvo::AudioManager;
using Tab = PauseMenu::CurrentTab;

// The mapping is decibels = 80 * slider - 80, so 0.75 gives 60 - 80 = -20, and back again (-20 +
// 80) / 80 = 0.75.
TEST(PauseMenuVolume, MapsTheSliderLinearlyOntoTheMixerRange) {
    const struct {
        float slider, decibels;
    } cases[] = {{0, -80}, {1, 0}, {0.5f, -40}, {0.75f, -20}};
    for (const auto& [slider, decibels] : cases) {
        EXPECT_FLOAT_EQ(PauseMenu::SliderToVolume(slider), decibels);
        EXPECT_FLOAT_EQ(PauseMenu::VolumeToSlider(decibels), slider);
    }
    // Values outside the range are held at its ends in both directions: a slider at 2 counts as 1
    // and gives 0, and a volume of 6 reads as 1.
    EXPECT_FLOAT_EQ(PauseMenu::SliderToVolume(-0.5f), -80);
    EXPECT_FLOAT_EQ(PauseMenu::SliderToVolume(2), 0);
    EXPECT_FLOAT_EQ(PauseMenu::VolumeToSlider(-100), 0);
    EXPECT_FLOAT_EQ(PauseMenu::VolumeToSlider(6), 1);
}

/// A running shift of the small game, with a canvas for the menu.
class PauseMenuTest : public SmallGameTest {
protected:
    PauseMenuTest() {
        // Written before StartShift, so that the shift starts in a scene that has the menu's
        // canvas. Recording begins after the start, which keeps earlier events out of what is
        // heard.
        Write("Common.scene.yaml", R"(
            - { name: Scheduler, LevelScheduler: , VorloPointerManager: { enabled: false } }
            - template: Interface/MainCanvas)");
        StartShift();
        Record({"pauseClicked", "pauseChanged"});
    }

    Ref<PauseMenu> OpenMenu() {
        // The same call closes a menu that is open, so OpenMenu needs a closed one.
        PauseMenu::OnPauseClicked();
        StepSeconds(0.5f);
        return PauseMenu::menu;
    }

    static bool Blocked() {
        // Asks only about the block that belongs to the pause menu, not whether the pointer is
        // blocked for another reason.
        return Kvo::PointerManager::Instance()->IsBlockedBy(Kvo::PointerManager::Pause_Menu);
    }

    /// Presses a choice of the open question.
    static void Answer(PauseMenu& menu, int choice) { menu.dialog->buttons.at(choice)->onClick.Invoke(); }
};

TEST_F(PauseMenuTest, PausesWhileOpenAndChangesNoSettingUntouched) {
    const Ref<AudioManager> audio = AudioManager::Instance();
    // If opening or closing the menu wrote anything else back from the sliders, these two volumes
    // would no longer be the same at the end.
    audio->ChangeGlobalMusicVolume(-20);
    audio->ChangeGlobalSFXVolume(-50);
    const Ref<PauseMenu> menu = OpenMenu();
    ASSERT_TRUE(menu);
    EXPECT_TRUE(PauseManager::IsPaused());
    EXPECT_TRUE(Blocked());
    EXPECT_FLOAT_EQ(Get<Slider>("Music/Slider").Value(), 0.75f);

    PauseMenu::OnPauseClicked();  // the pause button again closes it
    StepSeconds(0.5f);
    EXPECT_FALSE(PauseMenu::menu);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(Blocked());
    EXPECT_FLOAT_EQ(audio->GetGlobalMusicVolume(), -20);
    EXPECT_FLOAT_EQ(audio->GetGlobalSFXVolume(), -50);
    // One change for the pause and one for its end. Calling OnPauseClicked directly gives no
    // "pauseClicked"; the Continue button does, as the test of the tabs shows.
    EXPECT_EQ(heard, (std::vector<std::string>{"pauseChanged", "pauseChanged"}));
}

TEST_F(PauseMenuTest, SlidersSetTheVolumes) {
    OpenMenu();
    // Half-way on the slider is 0.5 * 80 - 80 = -40, and its lower end is -80.
    Get<Slider>("Music/Slider").SetValue(0.5f);
    Get<Slider>("Sound/Slider").SetValue(0);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->GetGlobalMusicVolume(), -40);
    EXPECT_FLOAT_EQ(AudioManager::Instance()->GetGlobalSFXVolume(), -80);
}

TEST_F(PauseMenuTest, TabsExpandOnTheFirstAndCollapseOnTheSameAgain) {
    PauseMenu& menu = *OpenMenu();
    // The tabs whose buttons are marked, and the pages that show.
    const auto shown = [] {
        std::vector<std::string> marks;
        for (const std::string name : {"HowTo", "Settings"}) {
            if (FindObject("Tabs/" + name + "/Face/Selected")) marks.push_back(name);
            if (FindObject("Sheets/" + name)) marks.push_back(name + " page");
        }
        return marks;
    };
    using Shown = std::vector<std::string>;

    menu.OnSettingsButtonClicked();
    EXPECT_TRUE(menu.Expanded());
    EXPECT_EQ(shown(), (Shown{"Settings", "Settings page"}));
    // The same tab again folds the menu: no tab is current and the mark goes, but the page object
    // stays active.
    menu.OnSettingsButtonClicked();
    EXPECT_FALSE(menu.Expanded());
    EXPECT_EQ(menu.currentTab(), Tab::None);
    EXPECT_EQ(shown(), Shown{"Settings page"}) << "the page stays to fold away";

    menu.OnHowToPlayButtonClicked();
    EXPECT_EQ(shown(), (Shown{"HowTo", "HowTo page"}));
    // Another tab, clicked while one is open, changes the page and leaves the menu expanded.
    menu.OnSettingsButtonClicked();
    EXPECT_TRUE(menu.Expanded());
    EXPECT_EQ(menu.currentTab(), Tab::settings);
    EXPECT_EQ(shown(), (Shown{"Settings", "Settings page"}));
    // Continue folds an open page as well, and "pauseClicked" is the last event it causes.
    menu.OnContinueButtonClicked();
    EXPECT_FALSE(menu.Expanded());
    EXPECT_EQ(shown(), Shown{"Settings page"});
    EXPECT_EQ(heard.back(), "pauseClicked");
}

TEST_F(PauseMenuTest, ClosedWithAPageOutItFoldsThePageAway) {
    PauseMenu& menu = *OpenMenu();
    menu.OnHowToPlayButtonClicked();
    StepSeconds(0.5f);
    // Looks the element up on each call, so every check reads the width of that moment.
    const auto width = [] { return Get<LayoutElement>("Panel/Page").preferredSize.x; };
    ASSERT_FLOAT_EQ(width(), 452);
    menu.Close();
    StepSeconds(0.05f);
    // 226 is half of 452: after 0.05 s the page must have begun to shrink and still be more than
    // half as wide as before.
    EXPECT_GT(width(), 226) << "it doesn't vanish at once";
    EXPECT_LT(width(), 452);
}

TEST_F(PauseMenuTest, TheVersionLineNamesTheMachineAsFarAsItIsKnown) {
    // A machine that no window has described has no name to show, in any language.
    const std::string version = ApplicationParameters::GetVersionNumber();
    // The three cases are nothing known, only the chip, and both. An unknown part leaves no empty
    // brackets or extra space behind.
    for (const auto& [model, chip, line] :
         {std::tuple("", "", version), std::tuple("", "Chip 3", version + " [Chip 3]"),
          std::tuple("Tablet 7", "Chip 3", version + " Tablet 7 [Chip 3]")}) {
        // Set while the menu is closed, as the line is read from a menu opened afterwards.
        Device::Get().model = model;
        Device::Get().graphicsDevice = chip;
        OpenMenu();
        EXPECT_EQ(Get<Text>("Main/Version").text, line);
        // Closes the menu, so that the click in the next round's OpenMenu opens one instead of
        // closing this one.
        PauseMenu::OnPauseClicked();
        StepSeconds(0.5f);
        ASSERT_FALSE(PauseMenu::menu);
    }
}

TEST_F(PauseMenuTest, NoOrTheBackKeyOnTheQuestionClosesOnlyIt) {
    PauseMenu& menu = *OpenMenu();
    for (const bool byKey : {false, true}) {
        SCOPED_TRACE(byKey);
        menu.OnTryAgainButtonClicked();
        StepSeconds(0.5f);
        ASSERT_TRUE(menu.dialog);
        // Both ways may close only the question. The Escape key in particular must not reach the
        // menu beneath it, which has to stay open and keep the pause.
        byKey ? TapKey(Key::Escape) : Answer(menu, 0);
        StepSeconds(0.5f);
        EXPECT_FALSE(menu.dialog);
        EXPECT_TRUE(PauseMenu::menu);
        EXPECT_TRUE(PauseManager::IsPaused());
    }
}

TEST_F(PauseMenuTest, AConfirmedRestartSurvivesFurtherRequestsToClose) {
    PauseMenu& menu = *OpenMenu();
    menu.OnTryAgainButtonClicked();
    StepSeconds(0.5f);
    Answer(menu, 1);
    // Until the menu is gone, the loop keeps asking it to close in both ways, and none of these
    // requests may cancel the restart already confirmed.
    while (PauseMenu::menu) {
        PauseMenu::OnPauseClicked();
        TapKey(Key::Escape);
    }
    // The restart shows by a new "startOfShift", with the same level running and the pause lifted.
    StepUntilEvent("startOfShift", 10);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(LevelScheduler::RunningLevel(), Level("A1"));
}

TEST_F(PauseMenuTest, ConfirmedBackToMapLeavesTheLevel) {
    PauseMenu& menu = *OpenMenu();
    menu.OnGotoMapButtonClicked();
    StepSeconds(0.5f);
    Answer(menu, 1);
    // Pressed after the confirmation, this must not call off the way to the map.
    TapKey(Key::Escape);
    StepThroughLoading();
    EXPECT_FALSE(LevelScheduler::Instance());
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_EQ(Location::GetCurrentLocation()->Name(), "Map");
}

TEST_F(PauseMenuTest, TheHintsSwitchShowsAndSetsTheProfilesOption) {
    // Turned off before the menu opens, so the switch has to show the stored value; turning it on
    // then has to write the option back.
    HintManager::SetGlobalShowHintsOption(false);
    OpenMenu();
    Toggle& hints = Get<Toggle>("Hints/Switch");
    EXPECT_FALSE(hints.IsOn());
    hints.SetOn(true);
    EXPECT_TRUE(HintManager::GlobalShowHintsOption());
}

TEST_F(PauseMenuTest, QuitAsksFirst) {
    PauseMenu& menu = *OpenMenu();
    // The refusal comes first, while no quit has been requested yet; after a confirmed one, the
    // check for it would prove nothing.
    for (const int choice : {0, 1}) {
        menu.OnQuitApplicationClicked();
        StepSeconds(0.5f);
        Answer(menu, choice);
        StepSeconds(0.5f);
        EXPECT_EQ(Application::IsQuitRequested(), choice == 1);
    }
}

TEST_F(PauseMenuTest, ClearedAwayWhileOpenItLeavesNoPause) {
    OpenMenu();
    // The menu goes by way of the popup manager here, not by a click, and the pause and the
    // pointer's block have to go with it within one step.
    Kvo::PopupManager::Clear();
    Step();
    EXPECT_FALSE(PauseMenu::menu);
    EXPECT_FALSE(PauseManager::IsPaused());
    EXPECT_FALSE(Blocked());
}

}  // namespace
