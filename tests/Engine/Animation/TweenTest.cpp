/*
 * Runs tweens on a Transform, an Image and a Probe, moves time on with Step, and checks where the
 * values stand and which callbacks ran. The figures rest on 60 steps to the second.
 */
#include "Engine/Animation/Tween.h"
#include "Engine/Interface/Image.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

class Tweening : public EngineTest {
protected:
    Probe& probe = Probe::Make("A");
    Transform& transform = probe.GetTransform();
};

Routine ThereAndBack(Ref<Transform> transform) {
    // After 30 steps, or 0.5 s, the delay of 0.25 s has passed and half of the move is done, hence
    // x = 4. The second move starts at 0.75 s, when the first has ended.
    co_await Tweens::Move(*transform, {8, 0, 0}, 0.5f).SetEase(Ease::Linear).SetDelay(0.25f);
    co_await Tweens::Move(*transform, {2, 0, 0}, 1);
}

TEST_F(Tweening, RoutinesPutThemInSequence) {
    probe.StartRoutine(ThereAndBack(transform));
    Step(30);
    EXPECT_NEAR(transform.Position().x, 4, 0.01f);
    Step(45);
    EXPECT_NEAR(transform.Position().x, 3.5f, 0.15f);
    Step(35);
    EXPECT_EQ(transform.Position().x, 2);
}

TEST_F(Tweening, OnlyThoseThatReachTheirEndCallBack) {
    // Each callback adds its own power of ten, so the sum tells which of them ran.
    int calls = 0;
    auto& image = GameObject::CreateRect("Picture").AddComponent<Image>();
    Transform& doomed = GameObject::Create("Doomed").GetTransform();
    Tweens::Fade(image, 0, 0.1f).SetUnscaled().OnComplete([&] { calls += 1; });
    const Tween orphan =
        Tweens::Scale(doomed, Vector3(2), 0.1f).SetUnscaled().OnComplete([&] { calls += 10; });
    Tweens::Value(probe, 0.1f, [](float) {}).SetUnscaled().OnComplete([&] { calls += 100; });
    const Tween paused = Tweens::Scale(transform, Vector3(2), 0.1f).OnComplete([&] { calls += 1000; });
    Destroy(doomed.GetGameObject());
    Tweens::Kill(probe);
    // At scale 0 the unscaled tweens go on while the paused one waits for Complete.
    Time::SetScale(0);
    Step(10);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(image.color, (Color{1, 1, 1, 0}));
    EXPECT_FALSE(orphan.IsRunning());

    paused.Complete();
    // A second Complete must not call back again, or the sum would be 2001.
    paused.Complete();
    EXPECT_EQ(calls, 1001);
    EXPECT_EQ(transform.LocalScale(), Vector3(2));
}

TEST_F(Tweening, OverlappingPunchesComeBackToTheSameScale) {
    for (int punch = 0; punch < 3; ++punch) {
        // Each new punch starts while the last is at its height of 1.5. Were that taken for the
        // resting scale, the scale would climb by 0.5 each time and never return to 1.
        Tweens::PunchScale(transform, Vector3(0.5f), 0.4f, 1, 0.5f);
        Step(6);
        EXPECT_NEAR(transform.LocalScale().x, 1.5f, 0.01f);
    }
    Step(30);
    EXPECT_EQ(transform.LocalScale(), Vector3(1));
}

}  // namespace
}  // namespace Engine
