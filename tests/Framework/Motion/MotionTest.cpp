/*
 * Plays camera shakes and an unscaled rotation in a small scene, steps through time and reads the
 * Transform afterwards. Shakes start and stop through game events, and the camera rests at x = 10,
 * so any difference from that is the offset of the shakes.
 */
#include "Engine/Core/Time.h"
#include "Framework/Motion/AutoRotateUnscaled.h"
#include "Framework/Motion/CameraShaker.h"
#include "Support/EngineTest.h"

namespace Kvo {
namespace {

class CameraShakerTest : public EngineTest {
protected:
    CameraShakerTest() {
        Write("Nudge.yaml",
              "{ type: ShakeParameters, duration: 500, horizontalMove: 1, horizontalRange: 2 }");
        Write("Rumble.yaml", "{ extends: Nudge, duration: 200, delayBeforeRepeat: 200 }");
        LoadScene("- { name: Camera, position: [10, 0], CameraShaker: { defaultShake: Nudge } }");
    }

    float XAfter(float seconds) {
        StepSeconds(seconds);
        return Get<Transform>("Camera").Position().x;
    }
};

TEST_F(CameraShakerTest, ShakesAddUpAndTheLastPutsTheObjectBack) {
    GameEventSystem::Events().cameraShake.Invoke(nullptr);
    // Each Nudge adds 2 to x for half a second. The second starts at 0.3 s, so both run at 0.4 s,
    // one at 0.7 s and none at 0.9 s.
    EXPECT_EQ(XAfter(0.3f), 12);
    GameEventSystem::Events().cameraShake.Invoke(nullptr);
    EXPECT_EQ(XAfter(0.1f), 14);
    EXPECT_EQ(XAfter(0.3f), 12);
    EXPECT_EQ(XAfter(0.2f), 10);
    EXPECT_FALSE(Get<CameraShaker>("Camera").IsEnabled());
}

TEST_F(CameraShakerTest, ARepeatingShakeGoesOnUntilItIsStopped) {
    GameEventSystem::Events().cameraShake.Invoke(Resources::Load<ShakeParameters>("Rumble"));
    // A round is 0.2 s of shaking and 0.2 s of rest: 0.3 s falls in the rest, 0.55 s in the second
    // round.
    EXPECT_EQ(XAfter(0.3f), 10);
    EXPECT_EQ(XAfter(0.25f), 12);
    GameEventSystem::Events().cameraStopShake.Invoke();
    EXPECT_EQ(XAfter(0), 10);
    // Without the stop, a third round would be moving the camera now, 0.95 s after the start.
    EXPECT_EQ(XAfter(0.4f), 10);
}

using AutoRotateUnscaledTest = EngineTest;

TEST_F(AutoRotateUnscaledTest, ASpinnerTurnsWhileTheGameIsPaused) {
    LoadScene("- { name: Spinner, AutoRotateUnscaled: }");
    Time::SetScale(0);
    Step(10);
    EXPECT_NEAR(Get<Transform>("Spinner").LocalEulerAngles().z, 60, 0.01f);
}

}  // namespace
}  // namespace Kvo
