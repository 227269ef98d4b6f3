/*
 * Resizes the screen and checks what the cameras, canvases and top bars make of each shape. Most
 * tests load a level first, because the level's events tell the enforcers which rules apply, then
 * resize and wait for them to react. With a height of 720, the widest enforced picture is 1728, a
 * ratio of 2.4; beyond that the picture is boxed in unless the location is free of the rule. Zooms
 * and bars belong to the preset of the present shape, so a change of preset brings new ones.
 */
#include "Engine/Interface/Canvas.h"
#include "Engine/Platform/Display.h"
#include "Engine/Rendering/Screen.h"
#include "Framework/PointerManager/Pointable.h"
#include "Framework/PopupManager/BaseWindow.h"
#include "Scripts/Application/CameraGroup.h"
#include "Scripts/Application/RatioEnforcer.h"
#include "Scripts/Levels/Location.h"
#include "Support/FloorTest.h"

namespace {

class ScreenRatioTest : public FloorTest {
protected:
    // The step lets the loaded objects start before the level is announced to them. The
    // composition carries the balancing that marks a level as the intro.
    void LoadLevel(const std::string& yaml = "", const LevelComposition& level = {}) {
        LoadFloor(yaml);
        Step();
        Events().levelLoaded.Emit(level);
    }

    // The enforcers do not follow a new size at once, so the wait is part of resizing.
    void Resize(Vector2Int size) {
        Screen::SetSize(size);
        StepSeconds(0.35f);
    }

    /// Gives narrow and wide screens a top bar each, and returns the objects that bars need.
    std::string UseBars() {
        // Must run before the level loads, as it writes the window templates and the parameters
        // that name them. Used as an argument of LoadLevel, it does. The second ratio gives no
        // width or height and so keeps the defaults.
        for (const std::string name : {"Narrow", "Wide"})
            Write(name + ".template.yaml", "{ template: Interface/Layer, BaseWindow: }");
        Write("Parameters/ApplicationParameters.yaml", R"(
type: ApplicationParameters
supportedRatios: [{ width: 4, height: 3, barTemplate: Narrow }, { barTemplate: Wide }])");
        return "- { name: MainCanvas, template: Interface/MainCanvas }\n- { name: Level, LevelScheduler: }";
    }

    /// The top right corner of what is shown.
    static Vector2 Corner() { return Camera::Main()->ViewportToWorldPoint({1, 1, 0}); }
};

TEST_F(ScreenRatioTest, EveryShapeFrom4By3To21By9ShowsAllOfPlayAndNothingUnpaintedAndTakesTaps) {
    LoadLevel(R"(
- { name: Pointer, PointerManager: { myCamera: /Cameras/Rig/Main Camera } }
- { name: Bell, position: [10.2, 11.8], Pointable: { hitboxes: [[-0.1, -0.1, 0.2, 0.2]] } })");
    int taps = 0;
    auto& bell = Get<Kvo::Pointable>("Bell");
    bell.OnPointerClicked.AddListener(bell, [&] { ++taps; });

    for (int width = 960; width <= 1728; width += 12) {
        SCOPED_TRACE(width);
        Resize({width, 720});
        // With the top edge at 12, half the height is 6 units, and at 1728 by 720 half the width
        // is 6 * 2.4 = 14.4. The last thousandth allows for rounding.
        EXPECT_THAT(Corner().x, testing::AllOf(testing::Ge(10.4f), testing::Le(14.401f)));
        EXPECT_THAT(Corner().y, testing::AllOf(testing::Ge(12), testing::Le(14)));

        const Vector2 middle = Vector2(width, 720) / 2.f;
        // The view is centred on (0, 6), so the bell lies 10.2 and 5.8 units from the middle, and
        // 360 pixels cover the units from there to the top edge. With that edge at 14 a unit is
        // 360 / 8 = 45 pixels, which puts the tap 459 and 261 pixels from the middle.
        Tap(middle + Vector2(10.2f, 5.8f) * 360.f / (Corner().y - 6));
        EXPECT_EQ(std::exchange(taps, 0), 1);
    }
}

TEST_F(ScreenRatioTest, AWindowThatIsTooWideIsPillarBoxedForAsLongAsItIs) {
    LoadLevel();
    Resize({2560, 720});
    // The picture is 720 * 2.4 = 1728 wide, and the 832 pixels left over are split into 416 on
    // either side.
    EXPECT_EQ(Camera::Main()->PixelRect(), (Rect{416, 0, 1728, 720}));
    Resize({1280, 720});
    EXPECT_EQ(Camera::Main()->PixelRect(), (Rect{0, 0, 1280, 720}));

    const auto free = std::make_shared<Location>();
    free->enforceScreenRatio = false;
    Events().startingLocationLoad.Emit(free);
    Resize({2560, 720});
    EXPECT_EQ(Camera::Main()->PixelRect().width, 2560);
    // The toggle turns the rule back on even though the location asked to be free of it.
    RatioEnforcer::ToggleRatio();
    EXPECT_EQ(Camera::Main()->PixelRect().width, 1728);
}

TEST_F(ScreenRatioTest, AWideScreenAffectsTheOtherEnforcersEvenUnenforced) {
    Screen::SetSize({2560, 720});
    LoadScene(R"(
- { name: Sides, Camera: { enabled: false }, CameraEnableForRatioEnforcer: , ScreenMaxRatio: }
- name: Menu
  rect: fill
  Canvas:
  CanvasScaler: { scaleMode: MatchWidthOrHeight }
  CanvasScalerRatioEnforcer: { enforcedWidthOrHeight: 1, freeWidthOrHeight: 0 })");
    // Calls the enforcers directly with enforcement off instead of waiting for them to notice the
    // new size.
    const auto release = [&](Vector2Int size) {
        Screen::SetSize(size);
        for (const auto& enforcer : FindObjectsOfType<RatioEnforcer>()) enforcer->Enforce(false);
        Step();
    };

    release({2560, 720});
    EXPECT_EQ(Display::Get().resolution, Vector2Int(1728, 720));
    EXPECT_TRUE(Get<Camera>("Sides").IsEnabled());
    // A wide screen matches the canvas by height even here: 720 / 720 is a scale of 1, so the full
    // 2560 remain. The narrow one below matches by width: 640 / 1280 is a half, which makes 640 by
    // 480 into 1280 by 960.
    EXPECT_EQ(Get<RectTransform>("Menu").GetRect().Size(), Vector2(2560, 720));
    release({640, 480});
    EXPECT_FALSE(Get<Camera>("Sides").IsEnabled());
    EXPECT_EQ(Get<RectTransform>("Menu").GetRect().Size(), Vector2(1280, 960));
}

TEST_F(ScreenRatioTest, AZoomCanBeAskedForAgainAfterANewPreset) {
    LoadLevel();
    auto& group = Get<CameraGroup>("Main Camera");
    group.SetZoom(2, false);
    Resize({1285, 720});
    EXPECT_EQ(Camera::Main()->orthographicSize, 3) << "too small a change to apply a preset";
    Resize({960, 720});
    group.SetZoom(2, false);
    // The same zoom must be worked out afresh from the narrow preset, whose full size is 8: 8 / 2
    // = 4, where the earlier preset gave 6 / 2 = 3.
    EXPECT_EQ(Camera::Main()->orthographicSize, 4);

    group.SetZoom(0, true);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre("Trying to set orthographic size to zero"));
    // A zoom of zero is refused with an error, and the camera is left at the preset's full size.
    EXPECT_EQ(Camera::Main()->orthographicSize, 8);
}

TEST_F(ScreenRatioTest, EachPresetBringsItsOwnBar) {
    LoadLevel(UseBars());
    EXPECT_TRUE(FindObject("Wide"));
    Resize({960, 720});
    EXPECT_FALSE(FindObject("Wide"));
    EXPECT_TRUE(FindObject("Narrow"));
}

TEST_F(ScreenRatioTest, TheGameIntroHasNoBar) {
    const auto intro = std::make_shared<LevelBalancing>();
    intro->isGameIntro = true;
    LevelComposition level;
    level.balancing = intro;
    LoadLevel(UseBars(), level);
    Resize({960, 720});
    // Both bar templates carry a BaseWindow, so finding none rules out either bar, even after the
    // shape has changed.
    EXPECT_FALSE(FindObjectOfType<Kvo::BaseWindow>());
}

}  // namespace
