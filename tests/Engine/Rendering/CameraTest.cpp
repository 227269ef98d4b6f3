/*
 * Converts points between world, screen and viewport for both kinds of camera, and checks which
 * camera counts as the main one.
 */
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Support/EngineTest.h"
#include "Support/IsAt.h"

namespace Engine {
namespace {

using CameraTest = EngineTest;

TEST_F(CameraTest, ConvertsPointsThroughAPillarBoxedView) {
    Screen::SetSize({2400, 1200});
    LoadScene("- { name: Eye, position: [1, 6, -14], scale: 3, Camera: { rect: [0.25, 0, 0.5, 1] } }");
    const Camera& camera = Get<Camera>("Eye");

    // The view is 1200 pixels square from x = 600 and shows 6 units each way, so 100 pixels to a
    // unit. This point is 6 left of and 6 below the eye: (600, 0). The eye's scale must not alter
    // the depth of 14.
    EXPECT_THAT(camera.WorldToScreenPoint({-5, 0, 0}), IsAt(600, 0, 14));
    EXPECT_THAT(camera.WorldToViewportPoint({4, 12, 1}), IsAt(0.75f, 1, 15));
    EXPECT_THAT(camera.ScreenToWorldPoint({1800, 300, 0}), IsAt(7, 3, -14));
}

TEST_F(CameraTest, APerspectiveViewWidensWithDistance) {
    Screen::SetSize({200, 100});
    LoadScene("- { name: Eye, rotation: [0, 90, 0], Camera: { orthographic: false, fieldOfView: 90 } }");
    const Camera& camera = Get<Camera>("Eye");

    // The eye looks along +x with -z on its right. At depth 10 it sees 10 units up and 20
    // sideways, so 10 to the right and 5 up is (150, 75).
    EXPECT_THAT(camera.WorldToScreenPoint({10, 5, -10}), IsAt(150, 75, 10));
    EXPECT_THAT(camera.ScreenToWorldPoint({150, 75, 20}), IsAt(20, 10, -20));
    EXPECT_THAT(camera.ScreenPointToRay({100, 100}).direction, IsAt(0.707f, 0.707f, 0));
}

TEST_F(CameraTest, TheMainCameraIsTaggedAndEnabled) {
    LoadScene(R"(
        - { name: Other, Camera: {} }
        - { name: Level, tag: MainCamera, Camera: {} })");
    EXPECT_EQ(Camera::Main()->Name(), "Level");

    // An enabled camera without the tag doesn't take its place.
    Camera::Main()->SetEnabled(false);
    EXPECT_FALSE(Camera::Main());
}

}  // namespace
}  // namespace Engine
