/*
 * Checks two interface components in small scenes: a graphic that draws nothing but catches
 * presses for its button, and a provider that gives a canvas its camera. The first is driven by
 * simulated presses, the second by an event.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Canvas.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Interface/CanvasCameraProvider.h"
#include "Framework/Interface/NonDrawingGraphic.h"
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
    // The only state has no transitions to use up a trigger, so it stays set and can be read.
    EXPECT_TRUE(animator.GetBool("Pressed"));
    EXPECT_FALSE(animator.GetBool("Normal"));
    Release();
    EXPECT_TRUE(animator.GetBool("Normal"));

    // Clears what the first press left, so that only the tap below could set it again.
    animator.ResetTrigger("Pressed");
    Get<NonDrawingGraphic>("Button").SetRaycastTarget(false);
    Tap(CenterOf("Button"));
    EXPECT_FALSE(animator.GetBool("Pressed"));
}

TEST_F(InterfaceComponentsTest, ACanvasGetsTheCameraOfItsLayerAfterLoading) {
    // Loaded before any camera exists, so the canvas must get its camera later.
    LoadScene("- { name: Bar, Canvas: , CanvasCameraProvider: { cameraMask: [UI] } }");
    LoadScene(R"(
- { name: World, Camera: { cullingMask: [Default] } }
- { name: Interface, Camera: { cullingMask: [UI] } })");
    // The event makes the provider choose by layer; World, loaded first, does not show UI.
    GameEventSystem::Events().requestCloseLoadingScreen.Invoke();
    EXPECT_EQ(Get<Canvas>("Bar").WorldCamera()->Name(), "Interface");
}

}  // namespace
}  // namespace Kvo
