/*
 * Plays the part of a player at the popup stack: windows are popped, tapped, closed by key and
 * listened to on the game's own canvas. Each popup comes from a small template written on the
 * spot, goes through PopupManager and is left to settle before it is judged. Two views are then
 * compared, the manager's own list and the enabled canvases under MainCanvas. They can differ,
 * since a popup may be listed while hidden, or lie elsewhere in the drawing order than in the
 * list.
 */
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PointerManager/PointerManager.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/PopupManager/TextInputDialog.h"
#include "Framework/PopupManager/UI_Blocker.h"
#include "Support/Hearing.h"

namespace Kvo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// The game's own windows, on its own canvas.
class PopupTest : public HearingTest {
protected:
    PopupTest() : HearingTest({Built("data")}) {
        LoadScene(R"(
- { name: Audio, template: Audio/AudioManagers }
- { template: Interface/MainCamera }
- { name: MainCanvas, template: Interface/MainCanvas })");
        Step();
    }

    // Writes a template that takes over Interface/Window and changes only the given fields, then
    // loads it by name. The doubled braces come out of fmt as single ones, so "isFullScreen: true"
    // is written as { isFullScreen: true }.
    Ref<PopupBaseWindow> Template(const std::string& name, std::string_view fields = "") {
        Write(name + ".template.yaml",
              fmt::format("template: Interface/Window\nPopupBaseWindow: {{ {} }}", fields));
        return Resources::LoadTemplate(name)->GetComponent<PopupBaseWindow>();
    }

    Ref<PopupBaseWindow> Pop(const std::string& name, std::string_view fields = "") {
        const auto popup = PopupManager::PopWindow(Template(name, fields), true);
        Settle();
        return popup;
    }

    // The popup's Ref may be false afterwards, because a window that is not reusable is destroyed
    // once it has closed.
    void Close(const Ref<PopupBaseWindow>& popup) {
        popup->Close();
        Settle();
    }

    // Outlasts the opening and closing animations, so the checks that follow see a state at rest.
    void Settle() { StepSeconds(0.6f); }
    void TapOn(std::string_view element) { Tap(ScreenCenter(Get<RectTransform>(element))); }

    static std::vector<std::string> Listed() {
        std::vector<std::string> names;
        for (const auto& popup : PopupManager::Stack()) names.push_back(popup->Name());
        return names;
    }

    /// What the player sees, from back to front.
    static std::vector<std::string> Shown() {
        std::vector<std::string> names;
        for (const Transform* child : Get<Transform>("MainCanvas").Children()) {
            // A hidden popup stays a child of the canvas, so the enabled Canvas decides. Each
            // child must have one, as the pointer is used without a test for null.
            if (child->GetComponent<Canvas>()->IsActiveAndEnabled()) names.push_back(child->Name());
        }
        return names;
    }

    static bool IsWorldBlocked() {
        return PointerManager::Instance()->IsBlockedBy(PointerManager::Blocker_UI);
    }
};

TEST_F(PopupTest, OpensWithSoundAndClosesWhileTheGameIsPaused) {
    // Scaled time stands still from here on, so the popup can open and close only if its animation
    // runs on unscaled time.
    Time::SetScale(0);
    const auto popup = PopupManager::PopWindow(Template("A"));
    EXPECT_FALSE(popup->IsVisible());
    EXPECT_GT(Listen(0.15f).Peak(), 0.01f);
    EXPECT_TRUE(popup->IsOpening());
    TapOn("Panel/Close");  // too early to count
    Settle();
    // The popup is still open, so the tap during the opening was dropped and not kept for later.
    EXPECT_THAT(Shown(), ElementsAre("Blocker", "A"));
    EXPECT_TRUE(IsWorldBlocked());

    TapOn("Panel/Close");
    Settle();
    EXPECT_FALSE(popup);
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_THAT(Shown(), IsEmpty());
    EXPECT_FALSE(IsWorldBlocked());
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(PopupTest, WithoutAnAnimatorTheStepsRunAtOnce) {
    // With reuseWindow the closed window is left inactive instead of being destroyed, and the last
    // check reads it through the same reference.
    LoadScene("- { name: Plain, Canvas: , GraphicRaycaster: , BaseWindow: { reuseWindow: true } }");
    BaseWindow& window = Get<BaseWindow>("Plain");
    std::string steps;
    window.Open([&] { steps += "opened "; });
    window.Close([&] { steps += "closed"; });
    // No frame has been stepped, so both callbacks ran inside Open and Close themselves.
    EXPECT_EQ(steps, "opened closed");
    EXPECT_FALSE(window.GetGameObject().IsActiveSelf());
}

TEST_F(PopupTest, TheLastCallbackWinsButTheBackKeyLeavesItAlone) {
    const auto popup = Pop("A");
    std::string heard;
    popup->Close([&] { heard += "first"; });
    popup->Close([&] { heard += "second"; });
    // The key arrives while the popup is already closing and brings no callback of its own. The
    // one set last must survive it.
    TapKey(Key::Escape);
    Settle();
    EXPECT_EQ(heard, "second");
}

TEST_F(PopupTest, AForcedClosingRunsNoStepAndLeavesThePopupListedTillItGoes) {
    const auto popup = Pop("A");
    int closings = 0;
    popup->Close([&] { ++closings; });
    // Cuts the closing short: its sound and callback never come and the popup is no longer shown,
    // but its object and its place in the list remain. The blocker stays up with them until the
    // object is destroyed.
    popup->ForceClose();
    EXPECT_LT(Listen(0.6f).Peak(), 0.01f);
    EXPECT_EQ(closings, 0);
    EXPECT_THAT(Listed(), ElementsAre("Blocker", "A"));
    EXPECT_THAT(Shown(), ElementsAre("Blocker"));

    Destroy(popup->GetGameObject());
    Settle();
    EXPECT_THAT(Listed(), IsEmpty());
    EXPECT_FALSE(IsWorldBlocked());
}

TEST_F(PopupTest, TheBackKeyGoesToTheTopPopupOrElseToTheBus) {
    int unclaimed = 0;
    GameEventSystem::Events().OnBackButtonPressed.DirectAddListener([&] { ++unclaimed; });
    const auto lowest = Pop("A");
    const auto stubborn = Pop("B", "closeOnBackButton: false");
    const auto top = Pop("C");
    // The first press closes C. The second meets B, which refuses it, and goes to the bus instead
    // of on down to A, so one press is unclaimed and both A and B live.
    for (int i = 0; i < 2; ++i) {
        TapKey(Key::Escape);
        Settle();
    }
    EXPECT_TRUE(lowest && stubborn && !top);
    EXPECT_EQ(unclaimed, 1);
}

TEST_F(PopupTest, APopupThatIsOpenedWhileItClosesStaysListed) {
    const auto original = Template("A", "reuseWindow: true");
    // Reopening the window itself and popping it again through the manager must end alike, with A
    // listed once.
    for (const bool throughTheManager : {false, true}) {
        const auto popup = PopupManager::PopWindow(original, true);
        Settle();
        int closings = 0;
        popup->Close([&] { ++closings; });
        // Three frames bring the closing under way without finishing it.
        Step(3);
        // The cast gives both arms of the conditional the type void.
        throughTheManager ? void(PopupManager::PopWindow(original, true)) : popup->Open();
        Settle();
        EXPECT_THAT(TakeWarnings(), testing::Contains("Closing A has been cancelled!"));
        // The cancelled closing still reports to its caller, and does so just once.
        EXPECT_EQ(closings, 1);
        EXPECT_THAT(Listed(), ElementsAre("Blocker", "A"));
        EXPECT_THAT(Shown(), ElementsAre("Blocker", "A"));

        Close(popup);
        EXPECT_THAT(Shown(), IsEmpty());
    }
}

TEST_F(PopupTest, TheBlockerGoesBackToTheLowerPopupThatUsesIt) {
    Pop("A");
    const auto upper = Pop("B");
    // The popups share one blocker, which moves to lie directly under the topmost popup that uses
    // it.
    EXPECT_THAT(Shown(), ElementsAre("A", "Blocker", "B"));
    Close(upper);
    EXPECT_THAT(Listed(), ElementsAre("Blocker", "A"));
    EXPECT_THAT(Shown(), ElementsAre("Blocker", "A"));
    EXPECT_TRUE(IsWorldBlocked());
}

TEST_F(PopupTest, TheBlockerStaysUnderAHigherUserThoughListedAfterIt) {
    const auto lower = Pop("A");
    Pop("B");
    Close(lower);
    EXPECT_THAT(TakeWarnings(), ElementsAre("Removing window A that is not on top of the stack"));
    // List and canvas disagree here: the blocker is listed after B but has to be drawn behind it,
    // or it would cover B.
    EXPECT_THAT(Listed(), ElementsAre("B", "Blocker"));
    EXPECT_THAT(Shown(), ElementsAre("Blocker", "B"));
}

TEST_F(PopupTest, AFullScreenPopupHidesTheOthersAndTheirBlockerForItsTime) {
    Pop("A");
    const auto full = Pop("Full", "isFullScreen: true, usesBlocker: false");
    EXPECT_THAT(Shown(), ElementsAre("Full"));
    const auto dialog = Pop("B");
    // A stays hidden under the full-screen window, while the blocker reappears above that window
    // for B.
    EXPECT_THAT(Shown(), ElementsAre("Full", "Blocker", "B"));
    Close(dialog);
    EXPECT_THAT(Shown(), ElementsAre("Full"));
    Close(full);
    EXPECT_THAT(Shown(), ElementsAre("Blocker", "A"));
    EXPECT_TRUE(IsWorldBlocked());
}

TEST_F(PopupTest, ClearingALevelSparesOnlyReusablePopups) {
    const auto kept = Pop("Kept", "reuseWindow: true");
    Pop("Lost");
    GameEventSystem::Events().onClearLevel.Invoke();
    Step();
    EXPECT_THAT(Listed(), IsEmpty());
    // Both popups leave the list, but only the reusable one keeps its object. The blocker goes as
    // well, having no listed user left.
    EXPECT_THAT(Shown(), ElementsAre("Kept"));
    // Neither the one destroyed nor the one closed later is still listed, to be taken from under another.
    Close(kept);
    EXPECT_THAT(TakeWarnings(), IsEmpty());
}

TEST_F(PopupTest, UnloadingAPlaceEmptiesTheStack) {
    Pop("A");
    Pop("B");
    Scenes::UnloadAsync(FindObject("MainCanvas")->GetScene());
    // Unloading is asynchronous and needs some frames before the popups under the canvas are gone
    // with their scene.
    Step(3);
    EXPECT_THAT(Listed(), IsEmpty());
}

TEST_F(PopupTest, PopsFromASceneOrByClass) {
    Write("Book.scene.yaml", "- { name: Book, template: Interface/Window, active: false }");
    PopupManager::PopWindowFromScenePath<PopupBaseWindow>({"Book"});
    Settle();
    EXPECT_THAT(Shown(), ElementsAre("Blocker", "Book"));
    // The window now lives on the main canvas, and the scene that brought it has been unloaded.
    EXPECT_FALSE(Scenes::Find("Book"));

    const auto dialog = PopupManager::PopWindow<TextInputDialog>();
    EXPECT_TRUE(dialog && PopupManager::GetFromStack<TextInputDialog>() == dialog);
    EXPECT_FALSE(PopupManager::GetFromStack<BasePopupDialog>());
    EXPECT_THAT([] { PopupManager::PopWindow<BasePopupDialog>(); },
                testing::ThrowsMessage<std::runtime_error>(HasSubstr("\n- InputDialog")));
}

TEST_F(PopupTest, ADialogReportsChoicesAndClosesOnlyByItsCloseButton) {
    const auto dialog = PopupManager::PopWindow(PopupManager::popupList()->dialogPopup);
    std::vector<int> heard;
    dialog->Init([&](int choice) { heard.push_back(choice); }, "GUI_Global_Internet_Title",
                 "GUI_Global_Internet_Content", {dialog->yes, dialog->no, dialog->cancel});
    // Choices are numbered by their place in the list given to Init, so this turns off "no".
    dialog->SetButtonsInteractable(false, {1});
    Settle();
    for (const char* button : {"GUI_Global_Cancel", "GUI_Global_No", "GUI_Global_Yes", "Panel/Close"})
        TapOn(button);
    Settle();
    // Cancel reports 2, the disabled No reports nothing, Yes reports 0 and the close button -1.
    // Choices heard after the first show that a choice leaves the dialog open.
    EXPECT_THAT(heard, ElementsAre(2, 0, -1));
    EXPECT_FALSE(dialog);
}

TEST_F(PopupTest, AnInformationCallsBackOnceHoweverItIsDismissed) {
    for (const std::string_view button : {"GUI_Global_Ok", "Panel/Close", ""}) {
        int calls = 0;
        BasePopupDialog::ShowInfo("GUI_Global_Internet_Title", "GUI_Global_Internet_Content",
                                  [&] { ++calls; });
        Settle();
        button.empty() ? TapKey(Key::Escape) : TapOn(button);
        // The callback waits for the closing to end, so right after the tap or key it has not run
        // yet.
        EXPECT_EQ(calls, 0);
        Settle();
        EXPECT_EQ(calls, 1) << button;
    }
}

}  // namespace
}  // namespace Kvo
