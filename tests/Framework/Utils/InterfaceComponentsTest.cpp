/*
 * Loads small scenes from YAML and checks interface components by their effect on their
 * neighbours: animator triggers, a canvas camera, a shared texture, a rotation. Input, an event or
 * some frames must come before each result is read.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Canvas.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Utils/InterfaceComponents.h"
#include "Support/InterfaceTest.h"

namespace Kvo {
namespace {

using InterfaceComponentsTest = InterfaceTest;

TEST_F(InterfaceComponentsTest, AButtonThatDrawsNothingAnimatesPressesOnlyWhileItCatchesThem) {
    LoadCanvas(R"(
    - name: Button
      rect: { size: 100 }
      NonDrawingGraphic:
      GenericButton:
      Animator: { controller: { parameters: { Pressed: trigger, Normal: trigger }, states: { Up: {} } } })");
    Animator& animator = Get<Animator>("Button");
    PressAt(CenterOf("Button"));
    EXPECT_TRUE(animator.GetBool("Pressed"));
    EXPECT_FALSE(animator.GetBool("Normal"));
    Release();
    EXPECT_TRUE(animator.GetBool("Normal"));

    // The controller has no transition to use up a trigger, so the first press would still be set
    // here and spoil the check below.
    animator.ResetTrigger("Pressed");
    Get<NonDrawingGraphic>("Button").raycastTarget = false;
    Tap(CenterOf("Button"));
    EXPECT_FALSE(animator.GetBool("Pressed"));
}

TEST_F(InterfaceComponentsTest, ACanvasGetsTheCameraOfItsLayerAfterLoading) {
    // The bar is loaded before either camera exists, so the lookup has to wait for the request to
    // close the loading screen.
    LoadScene("- { name: Bar, Canvas: , CanvasCameraProvider: { cameraMask: [UI] } }");
    LoadScene(R"(
- { name: World, Camera: { cullingMask: [Default] } }
- { name: Interface, Camera: { cullingMask: [UI] } })");
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
    EXPECT_EQ(Get<Canvas>("Bar").WorldCamera()->Name(), "Interface");
}

TEST_F(InterfaceComponentsTest, OnlyAnImageWithAnAreaGetsARenderTexture) {
    LoadScene(R"(
- { name: Wide, rect: { size: [64.9, 20] }, RawImage: , Camera: , SetupRenderTexture: &both { rawImage: ., renderingCamera: . } }
- { name: Flat, rect: { size: [0, 200] }, RawImage: , Camera: , SetupRenderTexture: *both })");
    // The width of 64.9 is cut to 64, not rounded to 65.
    EXPECT_EQ(Get<RawImage>("Wide").texture->Size(), Vector2Int(64, 20));
    EXPECT_EQ(Get<RawImage>("Wide").texture, Get<Camera>("Wide").targetTexture);
    EXPECT_FALSE(Get<Camera>("Flat").targetTexture);
}

TEST_F(InterfaceComponentsTest, ASpinnerTurnsWhileTheGameIsPaused) {
    LoadScene("- { name: Spinner, AutoRotateUnscaled: }");
    Time::SetScale(0);
    Step(10);
    // At a time scale of 0 the turn must come from unscaled time: 60 degrees in ten steps is 6 a
    // step.
    EXPECT_NEAR(Get<Transform>("Spinner").LocalEulerAngles().z, 60, 0.01f);
}

}  // namespace
}  // namespace Kvo
