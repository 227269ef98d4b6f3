/*
 * Works buttons, toggles, sliders, scroll views and pagers with a simulated pointer and checks
 * their values, their calls and where their parts end up. Each test loads a scene around the
 * middle of the screen, presses, slides and releases there, and lets frames pass where a control
 * moves on by itself. Positions are in screen pixels with y pointing up, so expected numbers
 * follow from the sizes in the scene.
 */
#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Interface/Button.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/LayoutGroup.h"
#include "Engine/Interface/Pager.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Interface/Toggle.h"
#include "Support/InterfaceTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class ControlsTest : public InterfaceTest {
protected:
    // With the game's time standing still, a control that coasts, springs back or turns a page has
    // to run on time that ignores the scale.
    ControlsTest() { Time::SetScale(0); }

    /// A view of 400 by 300 onto four items of that size, the content held by its upper left corner
    /// (or, with `side` 1, its upper right one).
    void LoadList(std::string_view view, std::string_view layout, int side = 0) {
        // Doubled braces come out of the format as single ones. The view spans 440 to 840 across
        // and 210 to 510 upwards, so an item that fills it has its centre at (640, 360).
        LoadCanvas(fmt::format(R"(
  - name: View
    rect: {{ size: [400, 300] }}
    {}: {{ content: ./Content }}
    children:
    - name: Content
      rect: {{ anchor: [{}, 1], pivot: [{}, 1] }}
      {}:
      ContentSizeFitter: {{ fitWidth: true, fitHeight: true }}
      children:
      - {{ name: A, rect: {{ size: [400, 300] }}, Image: }}
      - {{ name: B, rect: {{ size: [400, 300] }}, Image: }}
      - {{ name: C, rect: {{ size: [400, 300] }}, Image: }}
      - {{ name: D, rect: {{ size: [400, 300] }}, Image: }})",
                               view, side, side, layout));
    }

    const Vector2 middle{640, 360};
};

TEST_F(ControlsTest, AButtonMakesItsCallsOnlyWhileInteractable) {
    LoadCanvas(R"(
  - name: Window
    CanvasGroup:
    Probe:
    children: [{ name: Ok, Image: , Button: { onClick: { call: Probe.Say, with: Yes } } }])");
    // Taking the journal also empties it, so what loading the scene wrote does not show up in the
    // comparisons below.
    Probe::TakeJournal();
    Tap(middle + 49.f);
    EXPECT_EQ(Probe::TakeJournal(), "Window.Yes")
        << "the squash must not take the edge from under the pointer";
    EXPECT_TRUE(Get<Button>("Ok").HasFocus());
    Tap({10, 10});
    EXPECT_FALSE(Selectable::Focused());

    Get<Button>("Ok").interactable = false;
    Tap(middle);
    // The button is switched on again before its group is switched off, so the second silent tap
    // is owed to the group alone.
    Get<Button>("Ok").interactable = true;
    Get<CanvasGroup>("Window").interactable = false;
    Tap(middle);
    EXPECT_EQ(Probe::TakeJournal(), "");
}

TEST_F(ControlsTest, AButtonHearsOfTheGroupsAboveItWhereverItIsMoved) {
    LoadCanvas(R"(
  - { name: Window, CanvasGroup: { interactable: false } }
  - { name: Ok, Image: , Button: { onClick: { call: Probe.Say, with: Yes } }, Probe: })");
    Probe::TakeJournal();
    Tap(middle);
    EXPECT_EQ(Probe::TakeJournal(), "Ok.Yes");

    Transform& ok = FindObject("Ok")->GetTransform();
    ok.SetParent(FindObject("Window")->GetTransform());
    Tap(middle);
    ok.SetParent(FindObject("Canvas")->GetTransform());
    // The group is added above a button that already exists, and the button has left Window by
    // now, so it must notice a new group as well as a new parent.
    FindObject("Canvas")->AddComponent<CanvasGroup>().interactable = false;
    Tap(middle);
    EXPECT_EQ(Probe::TakeJournal(), "");

    DestroyImmediate(&Get<CanvasGroup>("Canvas"));
    Tap(middle);
    EXPECT_EQ(Probe::TakeJournal(), "Ok.Yes");
}

TEST_F(ControlsTest, TogglesFlipAloneAndTakeTurnsInAGroup) {
    LoadCanvas(R"(
  - { name: Hints, Image: , Toggle: { checkmark: ./Tick }, children: [{ name: Tick }] }
  - name: Tabs
    rect: { position: [0, 200] }
    HorizontalLayout:
    ToggleGroup:
    children: [{ name: First, Image: , Toggle: { isOn: true } }, { name: Second, Image: , Toggle: }])");
    std::vector<bool> heard;
    auto& hints = Get<Toggle>("Hints");
    hints.onValueChanged.AddListener(hints, [&](bool on) { heard.push_back(on); });
    // An object that is not active is not found, which is how the hidden checkmark shows here.
    EXPECT_FALSE(FindObject("Tick"));
    Tap(middle);
    EXPECT_TRUE(FindObject("Tick"));
    // It is on already, so nothing is heard; the list holds just the two taps.
    hints.SetOn(true);
    Tap(middle);
    EXPECT_THAT(heard, ElementsAre(true, false));

    Tap(CenterOf("Second"));
    // By itself a toggle would go off at the second tap, but in a group the one that is on stays
    // on.
    Tap(CenterOf("Second"));
    EXPECT_FALSE(Get<Toggle>("First").IsOn());
    EXPECT_TRUE(Get<Toggle>("Second").IsOn());
}

TEST_F(ControlsTest, ASliderJumpsToAPressButItsHandleIsPickedUpWhereItIs) {
    LoadCanvas(R"(
  - name: Volume
    rect: { size: [400, 40] }
    Image:
    Slider: { value: 0.5, fill: ./Fill, handle: ./Handle }
    children: [{ name: Fill, rect: fill }, { name: Handle, rect: { size: 40 }, Image: }])");
    auto& slider = Get<Slider>("Volume");
    // The handle covers 620 to 660, so 655 picks it up without moving it, and the 15 pixels
    // between pointer and handle are kept. Sliding by 100 of 400 pixels adds 0.25, while the way
    // upwards counts for nothing.
    PressAt(middle + Vector2(15, 0));
    EXPECT_EQ(slider.Value(), 0.5f);
    Slide({100, 200});
    Release();
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-4f);
    EXPECT_NEAR(CenterOf("Handle").x, 740, 0.1f);
    EXPECT_NEAR(Get<RectTransform>("Fill").GetRect().width, 300, 0.1f);

    std::vector<float> heard;
    slider.wholeNumbers = true;
    // The range is set before the listener is added, so a change it makes to the value is not
    // heard.
    slider.SetRange(0, 3);
    slider.onValueChanged.AddListener(slider, [&](float value) { heard.push_back(value); });
    // The press is beside the handle, so the value jumps: 10 of 400 pixels times 3 is 0.075,
    // rounded to 0. The slide goes far beyond the right end, yet the value stops at 3 and each
    // whole number is reported once.
    PressAt({450, 360});
    Slide({700, 0}, 30);
    Release();
    slider.interactable = false;
    Tap(middle);
    EXPECT_THAT(heard, ElementsAre(0, 1, 2, 3));
}

TEST_F(ControlsTest, AReversedSliderRisesToTheLeft) {
    LoadCanvas(R"(
  - name: Volume
    rect: { size: [400, 40] }
    Image:
    Slider: { reversed: true, fill: ./Fill, handle: ./Handle }
    children: [{ name: Fill, rect: fill }, { name: Handle, rect: { size: 40 }, Image: }])");
    // Counted from the right end at 840, the press at 540 gives 300 / 400 = 0.75 and the slide to
    // 490 gives 350 / 400 = 0.875.
    PressAt(middle - Vector2(100, 0));
    Slide({-50, 0});
    Release();
    EXPECT_NEAR(Get<Slider>("Volume").Value(), 0.875f, 1e-4f);
    EXPECT_NEAR(CenterOf("Handle").x, 490, 0.1f);
    const Rect fill = Get<RectTransform>("Fill").GetRect();
    EXPECT_NEAR(CenterOf("Fill").x - fill.width / 2, 490, 0.1f) << "the fill runs from the right end";
    EXPECT_NEAR(fill.width, 350, 0.1f);
}

TEST_F(ControlsTest, AScrollViewCoastsAfterAFlingAndSpringsBackFromItsEnds) {
    LoadList("ScrollRect", "VerticalLayout");
    auto& view = Get<ScrollRect>("View");
    EXPECT_EQ(view.NormalizedPosition(), 1);

    PressAt(middle);
    Slide({0, -110});
    // Pulled beyond its upper end, the list gives way by much less than the pointer moves.
    EXPECT_THAT(360 - CenterOf("A").y, testing::AllOf(testing::Gt(20), testing::Lt(60)));
    Release();
    StepSeconds(1.5f);
    EXPECT_EQ(view.NormalizedPosition(), 1);

    PressAt(middle);
    Slide({0, 110});
    EXPECT_NEAR(CenterOf("A").y, 360 + 99, 0.1f) << "all but the first step, which began the drag";
    Release();
    StepSeconds(4);
    // The release left A near 459, so more than 240 pixels were covered by coasting alone.
    EXPECT_GT(CenterOf("A").y, 700);
    EXPECT_EQ(view.velocity, 0);

    float reported = -1;
    view.onValueChanged.AddListener(view, [&](float position) { reported = position; });
    // A position beyond the end is brought back to 0. The starting value of -1 makes sure that the
    // 0 came through the listener.
    view.SetNormalizedPosition(-0.1f);
    Step();
    EXPECT_EQ(reported, 0);
    EXPECT_NEAR(CenterOf("D").y, 360, 0.1f);
    Global<InputQueue>().TurnWheel({0, 2});
    Step();
    // Two notches of the wheel move the content by 120 pixels, back towards the top.
    EXPECT_NEAR(CenterOf("D").y, 240, 0.1f);
}

TEST_F(ControlsTest, APagerRestsOnlyAtAPage) {
    LoadList("Pager", "HorizontalLayout");
    auto& pager = Get<Pager>("View");
    struct Swipe {
        float distance;
        int frames;
        int page;
    };
    // The swipes build on each other, each starting at the page where the last one ended. A slow
    // one must cover more than half of the 400 pixels, so 100 falls back and 260 turns; a quick
    // one turns after 80. At the last page a swipe onwards changes nothing.
    for (const auto [distance, frames, page] :
         {Swipe{-100, 60, 0}, {-260, 90, 1}, {-80, 5, 2}, {-300, 10, 3}, {-200, 5, 3}, {80, 5, 2}}) {
        PressAt(middle);
        Slide({distance, 0}, frames);
        Release();
        StepSeconds(1);
        EXPECT_EQ(pager.CurrentPage(), page) << distance;
        EXPECT_NEAR(CenterOf("A").x, 640 - 400 * page, 0.1f) << distance;
    }

    pager.ChangePage(0);
    Step();
    EXPECT_EQ(pager.CurrentPage(), 2) << "it is still on its way";
    Instantiate(*FindObject("A"), Get<Transform>("Content"));
    // The copy makes a fifth page, so 9 is cut down to 4. ResetPage goes there at once, without a
    // Step, and must already count the new item: D then stands at 640 + 3 * 400 - 4 * 400 = 240.
    pager.ChangePage(9);
    pager.ResetPage();
    EXPECT_EQ(pager.CurrentPage(), 4);
    EXPECT_NEAR(CenterOf("D").x, 240, 0.1f);
}

TEST_F(ControlsTest, APagerOfARowLaidOutFromTheRightStartsThereAndTurnsTheOtherWay) {
    LoadList("Pager", "HorizontalLayout", 1);
    // Reversed, the row has A at its right end, so the pages follow each other to the left and a
    // swipe to the right turns onwards.
    Get<HorizontalLayout>("Content").reverse = true;
    auto& pager = Get<Pager>("View");
    StepSeconds(1);
    EXPECT_EQ(pager.PageCount(), 4);
    EXPECT_EQ(pager.CurrentPage(), 0);
    EXPECT_NEAR(CenterOf("A").x, 640, 0.1f);
    for (const auto [distance, page] : {std::pair{260.f, 1}, {300.f, 2}, {-80.f, 1}}) {
        PressAt(middle);
        Slide({distance, 0}, 10);
        Release();
        StepSeconds(1);
        EXPECT_EQ(pager.CurrentPage(), page) << distance;
        EXPECT_NEAR(CenterOf("A").x, 640 + 400 * page, 0.1f) << distance;
    }
    pager.ChangePage(3);
    pager.ResetPage();
    EXPECT_NEAR(CenterOf("D").x, 640, 0.1f);
}

}  // namespace
}  // namespace Engine
