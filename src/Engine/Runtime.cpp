/*
 * Sets up and tears down the engine's globals and runs its frames. Step fixes the order within a
 * frame: clock and input, fixed steps, starts, updates, animation, late updates, layout, then the
 * end of the frame. The Application functions read and set the flags and options kept in Life.
 */
#include "Engine/Runtime.h"

#include <random>

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Tween.h"
#include "Engine/Assets/Content.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Interface/Layout.h"
#include "Engine/Interface/PointerDispatcher.h"
#include "Engine/Routines/Task.h"
#include "Engine/Scene/Scheduler.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

struct Life {
    RuntimeOptions options;
    bool quitRequested = false;
    bool quitting = false;
};

}  // namespace

Runtime::Runtime(RuntimeOptions options) {
    Detail::ResetGlobals();
    Global<Content>().SetFolders(options.dataFolders);
    Random() = RandomGenerator(options.seed ? *options.seed : std::random_device()());
    // The options are moved last because the lines above still read them.
    Global<Life>().options = std::move(options);
}

Runtime::~Runtime() {
    Global<Life>().quitting = true;
    // Components hear of the quit while all objects still exist; destruction follows.
    Global<World>().NotifyQuit();
    Global<World>().DestroyEverything();
    Detail::ResetGlobals();
}

void Runtime::Step(float elapsed) {
    using enum Scheduler::Pass;
    Clock& clock = Global<Clock>();
    Scheduler& scheduler = Global<Scheduler>();
    World& world = Global<World>();

    clock.Advance(elapsed);
    Global<InputQueue>().BeginFrame();
    world.AdvanceOperations();

    // A frame may hold several fixed steps or none, and routines get a turn after each one.
    while (clock.BeginFixedStep()) {
        scheduler.Run(FixedUpdate);
        Task::PollAll(RoutinePhase::FixedStep);
    }

    scheduler.RunStarts();
    Global<PointerDispatcher>().Update();
    scheduler.Run(Update);
    Task::PollAll(RoutinePhase::Update);
    scheduler.RunStarts();  // so that nothing made in this frame is drawn before it has started

    Animator::StepAll();
    Tweens::StepAll();

    scheduler.Run(LateUpdate);
    Layout::Update();

    // Routines that resume here come after LateUpdate and layout, but before the world finishes
    // the frame.
    Task::PollAll(RoutinePhase::EndOfFrame);
    world.FinishFrame();
}

namespace Application {

const RuntimeOptions& Options() {
    return Global<Life>().options;
}

void Quit() {
    // Only sets a flag, so the frame in progress runs to its end.
    Global<Life>().quitRequested = true;
}

bool IsQuitRequested() {
    return Global<Life>().quitRequested;
}

bool IsQuitting() {
    return Global<Life>().quitting;
}

}  // namespace Application
}  // namespace Engine
