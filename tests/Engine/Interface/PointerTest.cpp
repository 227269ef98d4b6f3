/*
 * Checks which element the pointer hits and which handlers hear of it, in what order. Small
 * components write each pointer event into the journal of the Probe beside them, and the tests
 * compare the whole journal, so an extra, missing or misplaced call fails. The later tests ask the
 * raycaster directly, covering drawing order, masks, groups and cameras. SDL provides just the
 * window events, which are passed through the same translation into the input queue.
 */
#include <SDL2/SDL.h>  // only its events

#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/PointerEvent.h"
#include "Engine/Platform/WindowInput.h"
#include "Engine/Rendering/Screen.h"
#include "Support/InterfaceTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

/// Tells the probe on its object.
class Touchy : public Component, public HoverHandler, public PressHandler {
    // Needs a Probe on the same object, as the result is used without a check.
    void Say(std::string_view word) const { GetComponent<Probe>()->Say(word); }
    void OnPointerEnter(const PointerEvent&) override { Say("Enter"); }
    void OnPointerExit(const PointerEvent&) override { Say("Exit"); }
    void OnPointerDown(const PointerEvent&) override { Say("Down"); }
    void OnPointerUp(const PointerEvent&) override { Say("Up"); }
    void OnPointerClick(const PointerEvent&) override { Say("Click"); }
};

class Draggy : public Component, public DragHandler {
    void Say(std::string_view word) const { GetComponent<Probe>()->Say(word); }
    void OnBeginDrag(const PointerEvent&) override { Say("Begin"); }
    void OnDrag(const PointerEvent&) override { Say("Drag"); }
    void OnEndDrag(const PointerEvent&) override { Say("End"); }
};

class PointerTest : public InterfaceTest {
protected:
    // The picture is what gets hit, but it has no handler: hovering and pressing go up to Cup, and
    // dragging further up to Tray. Taking the journal at the end drops what loading wrote.
    void LoadTray() {
        LoadCanvas(R"(
  - name: Tray
    rect: { size: [400, 200] }
    Image:
    Probe:
    children: [{ name: Cup, Probe: , children: [{ name: Picture, Image: }] }])");
        FindObject("Tray")->AddComponent<Draggy>();
        FindObject("Cup")->AddComponent<Touchy>();
        Probe::TakeJournal();
    }

    static std::string HitAt(Vector2 point) {
        const Ref<Graphic> hit = GraphicRaycaster::Raycast(point);
        return hit ? hit->Name() : "nothing";
    }

    const Vector2 middle{640, 360};
};

TEST_F(PointerTest, AnUnsteadyTapBubblesUpAndClicks) {
    LoadTray();
    PressAt(middle);
    // Six pixels are too few to begin a drag, so the press remains a click.
    Slide({6, 0}, 2);
    Release();
    MoveTo({10, 10});
    EXPECT_EQ(Probe::TakeJournal(), "Cup.Enter Cup.Down Cup.Up Cup.Click Cup.Exit");
}

TEST_F(PointerTest, AReleaseElsewhereIsHeardButIsNoClick) {
    LoadTray();
    // With the drag handler on, the move away would turn the press into a drag, and the release
    // would no longer be Cup's to hear.
    Get<Draggy>("Tray").SetEnabled(false);
    PressAt(middle);
    MoveTo({10, 10});
    Release();
    EXPECT_EQ(Probe::TakeJournal(), "Cup.Enter Cup.Down Cup.Exit Cup.Up");
}

TEST_F(PointerTest, ADragTakesThePressAwayAndFollowsThePointerAnywhere) {
    LoadTray();
    PressAt(middle);
    // One step of 20 pixels ends the press without a click, begins the drag and already counts as
    // its first movement. The three frames at rest that follow add no further Drag.
    Slide({20, 0}, 1);
    Step(3);
    MoveTo({10, 10});
    MoveTo(middle);
    Release();
    EXPECT_EQ(
        Probe::TakeJournal(),
        "Cup.Enter Cup.Down Cup.Up Tray.Begin Tray.Drag Cup.Exit Tray.Drag Cup.Enter Tray.Drag Tray.End");
}

TEST_F(PointerTest, TheWindowGoingAwayEndsAPressOrADragButClicksNothing) {
    struct Case {
        std::uint32_t type;
        std::uint8_t change;
        std::string heard;
    };
    // A plain press comes first, then one that turns into a drag. Both end without a Click, and
    // the pointer stays over the cup.
    const std::string inSight = "Cup.Down Cup.Up Cup.Down Cup.Up Tray.Begin Tray.Drag Tray.Drag Tray.End";
    // Here the pointer leaves as well, so Exit follows each loss, and the next movement brings
    // Enter again.
    const std::string outOfSight =
        "Cup.Down Cup.Up Cup.Exit Cup.Enter Cup.Down Cup.Up Tray.Begin Tray.Drag "
        "Tray.Drag Tray.End Cup.Exit Cup.Enter";
    const Case cases[] = {
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_FOCUS_LOST, inSight},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_SIZE_CHANGED, inSight},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_MINIMIZED, outOfSight},
        {SDL_WINDOWEVENT, SDL_WINDOWEVENT_HIDDEN, outOfSight},
        {SDL_APP_WILLENTERBACKGROUND, 0, outOfSight},
    };
    LoadTray();
    MoveTo(middle);
    // Drops the first Enter, so that each case starts with the pointer already over the cup.
    Probe::TakeJournal();
    for (const Case& window : cases) {
        SCOPED_TRACE(fmt::format("{} {}", window.type, window.change));
        SDL_Event event{};
        event.type = window.type;
        event.window.event = window.change;
        const auto send = [&] {
            EXPECT_TRUE(QueueWindowInput(event, [](Vector2 point) { return point; }, Global<InputQueue>()));
            Step(2);
        };
        PressAt(middle);
        send();
        PressAt(middle);
        Slide({20, 0}, 2);
        send();
        EXPECT_FALSE(Input::PointerHeld());
        // This release comes after the press was ended by the window and must add nothing to the
        // journal.
        Release();
        // Brings the pointer back over the cup for the next case and accounts for the last Enter
        // where the window went out of sight.
        MoveTo(middle);
        EXPECT_EQ(Probe::TakeJournal(), window.heard);
    }
}

TEST_F(PointerTest, ALiftedFingerHoversOverNothing) {
    LoadTray();
    // The flag marks the position as that of a finger, so Exit follows the release although no
    // movement comes after it.
    Global<InputQueue>().MovePointer(middle, true);
    Global<InputQueue>().PressPointer();
    Global<InputQueue>().ReleasePointer();
    Step(4);
    EXPECT_EQ(Probe::TakeJournal(), "Cup.Enter Cup.Down Cup.Up Cup.Click Cup.Exit");
}

TEST_F(PointerTest, AHandlerMayDestroyEverything) {
    for (const std::string moment : {"Enter", "Down", "Up", "Click"}) {
        // The pointer is moved away before the new tray appears, so that the tap begins with Enter
        // in each round.
        MoveTo({10, 10});
        LoadTray();
        Get<Probe>("Cup").hooks[moment] = [] { DestroyImmediate(FindObject("Canvas")); };
        Tap(middle);
        // The journal must end with the destruction: once the hook has removed the canvas, the
        // rest of the tap finds nobody to call.
        EXPECT_THAT(Probe::TakeJournal(),
                    testing::EndsWith(moment + " Tray.Disable Cup.Disable Tray.Destroy Cup.Destroy"));
    }
}

TEST_F(PointerTest, WhatIsDrawnLastIsHitUnlessItLetsThePointerThrough) {
    LoadCanvas(R"(
  - { name: Lifted, rect: { size: 20 }, Image: , Canvas: { overrideSorting: true, sortingOrder: 1 } }
  - { name: Back, rect: fill, Image: }
  - name: Window
    Canvas:
    GraphicRaycaster:
    CanvasGroup:
    RectMask:
    children:
    - { name: Wide, rect: { size: [600, 100] }, Image: }
    - { name: Label, Image: { raycastTarget: false } })");
    // This point is outside Lifted, which reaches 10 from the middle, but inside the mask of
    // Window, which reaches 50. Label lies on top there and lets the pointer through.
    const Vector2 inWindow = middle + 30.f;
    EXPECT_EQ(HitAt(middle), "Lifted");
    EXPECT_EQ(HitAt(inWindow), "Wide");
    EXPECT_EQ(HitAt(middle + Vector2(200, 0)), "Back") << "outside the mask";

    for (Component* part :
         std::array<Component*, 2>{&Get<Canvas>("Window"), &Get<GraphicRaycaster>("Window")}) {
        // Either part alone being off is enough to take Window out of the search, so each is
        // restored before the other is tried.
        part->SetEnabled(false);
        EXPECT_EQ(HitAt(inWindow), "Back");
        part->SetEnabled(true);
    }
    Get<CanvasGroup>("Window").blocksRaycasts = false;
    EXPECT_EQ(HitAt(inWindow), "Back");
    Get<Canvas>("Canvas").SetEnabled(false);
    EXPECT_EQ(HitAt(middle), "nothing");
}

TEST_F(PointerTest, TheOrderOfTheHierarchyDecidesNotTheOrderOfEnabling) {
    LoadCanvas(R"(
  - { name: Back, rect: fill, Image: , children: [{ name: Inner, rect: { size: 40 }, Image: }] }
  - { name: Front, rect: { size: 20 }, Image: })");
    // Switching everything off and on again in the opposite order would turn the result around if
    // the order of enabling counted.
    for (const char* name : {"Back", "Inner", "Front"}) Get<Image>(name).SetEnabled(false);
    for (const char* name : {"Front", "Inner", "Back"}) Get<Image>(name).SetEnabled(true);
    EXPECT_EQ(HitAt(middle), "Front");
    EXPECT_EQ(HitAt(middle + 15.f), "Inner");

    Get<Image>("Front").SetRaycastTarget(false);
    EXPECT_EQ(HitAt(middle), "Inner");
    // Becoming a target again must put Front back in its old place, above Inner.
    Get<Image>("Front").SetRaycastTarget(true);
    FindObject("Front")->GetTransform().SetAsFirstSibling();
    EXPECT_EQ(HitAt(middle), "Inner");
    FindObject("Inner")->SetActive(false);
    // Front is still there but now comes before Back, which covers it.
    EXPECT_EQ(HitAt(middle), "Back");
}

TEST_F(PointerTest, CanvasesAreHitThroughTheirCamerasAndBelowOverlays) {
    LoadScene(R"(
- { name: Eye, tag: MainCamera, position: [100, 0, -10], Camera: { orthographicSize: 6 } }
- name: Menu
  rect: fill
  Canvas: { renderMode: camera, worldCamera: /Eye, sortingOrder: 500 }
  CanvasScaler:
  GraphicRaycaster:
  children: [{ name: Corner, rect: { anchor: 1, pivot: 1, size: [640, 360] }, Image: }]
- { name: Balloon, rect: { position: [100, 0] }, scale: 0.02, Canvas: { renderMode: world, sortingOrder: 400 }, GraphicRaycaster: , Image: }
- { name: Gauge, rect: { position: [100, 0] }, Canvas: { renderMode: world, sortingOrder: 900 }, Image: }
- { name: Top, rect: fill, Canvas: , GraphicRaycaster: , children: [{ name: Dot, rect: { size: 10 }, Image: }] })");
    // The camera shows 12 units over 360 pixels, 30 for each unit, so Balloon with 100 * 0.02 = 2
    // units reaches 30 pixels from the middle. The scaler halves Corner to 320 by 180, the upper
    // right quarter.
    Screen::SetSize({640, 360});
    Step();
    const Vector2 center{320, 180};
    // Top is an overlay and wins in spite of the higher sorting orders of the others.
    EXPECT_EQ(HitAt(center + 2.f), "Dot");
    // Corner and Balloon both lie here; the sorting order of 500 beats 400.
    EXPECT_EQ(HitAt(center + 20.f), "Corner");
    EXPECT_EQ(HitAt({638, 358}), "Corner");
    EXPECT_EQ(HitAt(center - 29.f), "Balloon");
    // Gauge covers this point and has the highest order, but its canvas has no raycaster.
    EXPECT_EQ(HitAt(center - 31.f), "nothing");

    // Moved onto the overlay, where it covers the screen over the dot, it is seen through no camera.
    FindObject("Corner")->GetTransform().SetParent(FindObject("Top")->GetTransform(), Keep::Local);
    EXPECT_EQ(HitAt(center + 2.f), "Corner");
    // Top has no scaler, so 640 by 360 is now the whole screen, down to its lower left corner.
    EXPECT_EQ(HitAt({2, 2}), "Corner");
}

}  // namespace
}  // namespace Engine
