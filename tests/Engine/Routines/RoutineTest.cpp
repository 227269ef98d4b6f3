/*
 * Checks when coroutines started on a component resume, stop and are destroyed. The small routines
 * at the top write to the Probe journal as they go, and the tests compare that journal after
 * stepping frames. Await wraps anything awaitable in a routine, so nesting it builds chains of
 * routines waiting on one another.
 */
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// As a local of a coroutine it is destroyed with the coroutine's frame, so the ".gone" entry shows
// when a stopped routine was really torn down.
struct NoteWhenGone {
    ~NoteWhenGone() { Probe::Note(name + ".gone"); }
    std::string name;
};

Routine Tick(std::string name) {
    const NoteWhenGone local{name};
    for (;;) {
        Probe::Note(name);
        co_await NextFrame();
    }
}

// The awaited object is taken by value so that it lives in the coroutine's frame for as long as
// the wait lasts.
template <class Awaited>
Routine Await(Awaited awaited) {
    co_await std::move(awaited);
    Probe::Note("after");
}

Routine Nothing() {
    co_return;
}

Routine Fail() {
    co_await NextFrame();
    throw std::runtime_error("broken");
}

Routine CallThenWait(std::function<void()> call) {
    const NoteWhenGone local{"self"};
    co_await NextFrame();
    call();
    Probe::Note("ranOn");
    co_await NextFrame();
    Probe::Note("tooFar");
}

class Routines : public EngineTest {
protected:
    // The host is built before this body runs; the step gets its Start over with, and emptying the
    // journal leaves the tests just their own entries.
    Routines() {
        Step();
        Probe::TakeJournal();
    }

    Probe& host = Probe::Make("Host");
};

TEST_F(Routines, EveryAwaitSuspendsEvenWhenAlreadySatisfied) {
    // Routines resume after Update within a frame, so starting these from Update shows that even a
    // finished wait, an empty routine or an empty handle holds until the next frame. The flag
    // keeps later updates from starting more.
    host.hooks["Update"] = [&, first = true]() mutable {
        if (!std::exchange(first, false)) return;
        host.StartRoutine(Await(WaitUntil([] { return true; })));
        host.StartRoutine(Await(Nothing()));
        host.StartRoutine(Await(RoutineHandle()));
    };
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "after after after");
}

TEST_F(Routines, TheOuterRoutineGoesOnInTheFrameInWhichTheInnerEnds) {
    host.StartRoutine(Await(Await(Await(NextFrame()))));
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "after after after");
}

TEST_F(Routines, OnlyScaledWaitsStandStillAtTimeScaleZero) {
    Time::SetScale(0);
    const RoutineHandle scaled = host.StartRoutine(Await(WaitForSeconds(0.1f)));
    host.StartRoutine(Await(WaitForSecondsRealtime(0.1f)));
    host.StartRoutine(Await(NextFrame()));
    StepSeconds(1);
    EXPECT_EQ(Probe::TakeJournal(), "after after");
    // At double speed, four frames of 0.0125 seconds each would already cover the wait of 0.1.
    Time::SetScale(2);
    Step(4);
    EXPECT_FALSE(scaled.IsRunning());
}

TEST_F(Routines, StoppingOneStopsWhatItAwaitsAndRunsTheDestructors) {
    // StartRoutine runs a routine up to its first wait at once, which is why "nested" is noted
    // before Stop. The second line awaits a separately started routine through its handle, and
    // that one must stop too.
    host.StartRoutine(Await(Tick("nested"))).Stop();
    host.StartRoutine(Await(host.StartRoutine(Tick("started")))).Stop();
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "nested nested.gone started started.gone");
}

TEST_F(Routines, RunOnADisabledComponentAndDieWithDeactivation) {
    host.StartRoutine(Tick("tick"));
    host.SetEnabled(false);
    Step();
    // Deactivation destroys the routine, so reactivating does not bring it back. Starting one
    // while inactive logs an error and does not run it, hence no "never" in the journal.
    host.GetGameObject().SetActive(false);
    host.StartRoutine(Tick("never"));
    host.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "tick Host.Disable tick tick.gone");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("inactive")));
}

TEST_F(Routines, OneThatStopsItselfRunsOnToItsNextWait) {
    // The stop functions refer to this handle, which is assigned before they run because
    // CallThenWait first waits a frame. Destroying the host comes last, as nothing can be started
    // on it afterwards.
    RoutineHandle self;
    const std::function<void()> ways[] = {[&] { self.Stop(); }, [&] { host.StopAllRoutines(); },
                                          [&] { DestroyImmediate(host.GetGameObject()); }};
    for (const auto& stop : ways) {
        self = host.StartRoutine(Await(CallThenWait(stop)));
        Step(3);
        EXPECT_THAT(Probe::TakeJournal(), testing::EndsWith("ranOn self.gone"));
    }
}

TEST_F(Routines, AnExceptionEndsTheWholeChainAndIsLoggedOnce) {
    // Neither Await may note "after": the exception passes through both instead of resuming them.
    const RoutineHandle chain = host.StartRoutine(Await(Await(Fail())));
    Step(2);
    EXPECT_FALSE(chain.IsRunning());
    EXPECT_EQ(Probe::TakeJournal(), "");
    EXPECT_THAT(TakeErrors(), ElementsAre("/Host (Probe): broken"));
}

}  // namespace
}  // namespace Engine
