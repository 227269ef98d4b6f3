/*
 * Times steps of a sixtieth of a second for three crowds of animators: hopping ones, people with
 * many bones, and ones whose clip is over. Each benchmark builds its controller from text and
 * shares it among its objects, then hands the runtime to TimeFrames.
 */
#include <benchmark/benchmark.h>

#include "Engine/Animation/Animator.h"
#include "Engine/Runtime.h"

namespace Engine {
namespace {

AssetPtr<AnimatorController> Controller(const std::string& yaml) {
    return ReadAs<AssetPtr<AnimatorController>>(DataNode::Parse(yaml, "Benchmark"));
}

void TimeFrames(benchmark::State& state, Runtime& runtime) {
    // One second of game time passes untimed, which brings each crowd to its usual state before
    // the measuring starts.
    for (int frame = 0; frame < 60; ++frame) runtime.Step(1.f / 60);
    for (auto _ : state) runtime.Step(1.f / 60);
    // An item is one object for one frame, so 100 objects over 50 iterations count as 5000 items.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

// The parameters are taken by value, since the coroutine goes on using them long after the call
// that started it has returned.
Routine HopNowAndThen(Ref<Animator> animator, float seconds) {
    while (true) {
        co_await WaitForSeconds(seconds);
        animator->SetTrigger("hop");
    }
}

/// Each object has a routine, and an animator that is always moving and often cross-fading.
void Frame(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    const auto controller = Controller(R"(
parameters: { hop: trigger }
fade: 0.1
states:
  Idle: { length: 1, loop: true, tracks: { rotation.z: [-5, 5, -5] }, to: { Hop: hop } }
  Hop: { length: 0.3, tracks: { position.y+: [0, 1, 0] }, to: Idle }
)");
    for (int i = 0; i < state.range(0); ++i) {
        auto& animator = GameObject::Create("Hopper").AddComponent<Animator>();
        animator.SetController(controller);
        // The waits run from 0.5 to 1.4 seconds by the last digit of i, so the hops don't all fall
        // in the same frame.
        animator.StartRoutine(HopNowAndThen(animator, 0.5f + 0.1f * static_cast<float>(i % 10)));
    }
    TimeFrames(state, runtime);
}

/// Each person has sixteen bones, all turning.
void FrameOfPeople(benchmark::State& state) {
    constexpr int bones = 16;
    Runtime runtime({.seed = 1});
    std::string tracks;
    for (int bone = 0; bone < bones; ++bone)
        tracks += fmt::format("Bone{}:rotation.x: [0, 30, 0, -30, 0], ", bone);
    const auto controller =
        Controller("states: { Walk: { length: 1, loop: true, tracks: { " + tracks + "} } }");
    for (int i = 0; i < state.range(0); ++i) {
        GameObject& person = GameObject::Create("Person");
        // The children's names must match those in the tracks, because a clip finds its targets by
        // name.
        for (int bone = 0; bone < bones; ++bone)
            GameObject::Create(fmt::format("Bone{}", bone), person.GetTransform());
        person.AddComponent<Animator>().SetController(controller);
    }
    TimeFrames(state, runtime);
}

/// Each animator has finished its clip, as most of an interface has at any time.
void FrameOfSettledAnimators(benchmark::State& state) {
    Runtime runtime({.seed = 1});
    // The clip doesn't loop and its last key is at 0.2 seconds, so it is over well within the
    // untimed second.
    const auto controller = Controller("states: { Pop: { tracks: { scale: { 0: 0, 0.2: 1 } } } }");
    for (int i = 0; i < state.range(0); ++i)
        GameObject::CreateRect("Button").AddComponent<Animator>().SetController(controller);
    TimeFrames(state, runtime);
}

BENCHMARK(Frame)->Arg(100)->Arg(1'000)->Arg(10'000)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfPeople)->Arg(15)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrameOfSettledAnimators)->Arg(100)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
