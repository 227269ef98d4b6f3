/*
 * Runs a character's state machine with a scripted state that notes its begins and ends and calls
 * a function handed in through its parameter. Tests build that parameter with Run or RunRoutine,
 * pass it to Begin, and read the state's notes and update count. Routines and updates get on as a
 * test calls Step, so the numbers of steps are part of what is checked.
 */
#include "Scripts/Characters/HallTest.h"

namespace {

using testing::ElementsAre;

/// Notes what happens to it, and does what its parameter says as it begins.
class Scripted : public CharacterState {
public:
    struct Param : Kvo::Core::ParamForState<Scripted> {
        explicit Param(std::function<void(Scripted&)> onBegin) : onBegin(std::move(onBegin)) {}
        std::function<void(Scripted&)> onBegin;
    };

    // The note comes before the call, so a function that ends the state at once still leaves
    // "begin" ahead of "end".
    void begin() override {
        notes.emplace_back("begin");
        ParamAs<Param>()->onBegin(*this);
    }
    void update(float) override { ++updates; }
    void end() override {
        CharacterState::end();
        notes.emplace_back("end");
    }

    // "done" is noted even if the deed has just ended the state, since nothing is awaited in
    // between. "went on" needs one more resumption, so it tells a routine that ran on from one
    // that was stopped.
    Routine DoAfter(int frames, std::function<void()> deed) {
        for (int frame = 0; frame < frames; ++frame) co_await NextFrame();
        deed();
        notes.emplace_back("done");
        co_await NextFrame();
        notes.emplace_back("went on");
    }

    std::vector<std::string> notes;
    int updates = 0;
};

class StateMachineTest : public HallTest {
protected:
    static StateParam Run(std::function<void(Scripted&)> onBegin = [](Scripted&) {}) {
        return std::make_shared<Scripted::Param>(std::move(onBegin));
    }
    static StateParam RunRoutine(int frames, std::function<void()> deed) {
        return Run([=](Scripted& state) { state.StartRoutine(state.DoAfter(frames, deed)); });
    }

    /// Leaves the machine as the state's only owner.
    Scripted& Begin(StateParam param) {
        actor.Machine().changeState(std::move(param));
        // A state that finishes as it begins is already the previous one when changeState returns,
        // so it is looked up there. If neither is a Scripted, the cast to a reference throws
        // std::bad_cast.
        const auto& machine = actor.Machine();
        return dynamic_cast<Scripted&>(actor.CurrentState<Scripted>() ? *machine.currentState()
                                                                      : *machine.previousState);
    }

    Walker& actor = PlaceWalker<Scripted>();
};

TEST_F(StateMachineTest, AParameterRestartsAStateAndATypeDoesNot) {
    Scripted& state = Begin(Run());
    // A request by type for the running state adds no note. A new parameter ends the state and
    // begins it again on the same object, so the reference taken first sees the notes of both
    // rounds.
    actor.Machine().changeState<Scripted>();
    Begin(Run());
    EXPECT_THAT(state.notes, ElementsAre("begin", "end", "begin"));
    EXPECT_THROW(actor.Machine().changeState<MistakeState>(), std::out_of_range);
}

TEST_F(StateMachineTest, ActionsThatFinishAsTheyBeginRunThroughTheQueue) {
    // Each round finishes inside its own begin(), and the next parameter is taken from the queue
    // without a Step: one begun by hand and two queued give three pairs of notes, and then the
    // actor idles.
    const auto finish = [&](Scripted&) { actor.OnActionFinished(); };
    actor.EnqueueStateParams({Run(finish), Run(finish)});
    EXPECT_THAT(Begin(Run(finish)).notes, ElementsAre("begin", "end", "begin", "end", "begin", "end"));
    EXPECT_EQ(actor.GetCurrentStateType(), typeid(IdleState));
}

TEST_F(StateMachineTest, AStateIsNotUpdatedDuringItsRoutineOrACutScene) {
    // The routine waits three times before its deed and once after it, so four steps pass without
    // an update and the fifth brings the first.
    Scripted& state = Begin(RunRoutine(3, [] {}));
    Step(4);
    EXPECT_EQ(state.updates, 0);
    Step();
    EXPECT_EQ(state.updates, 1);

    SetCutScene(true);
    state.updates = 0;
    Step(5);
    EXPECT_EQ(state.updates, 0);
}

TEST_F(StateMachineTest, ARoutineThatEndsItsStateStopsAtItsNextWait) {
    for (const int frames : {0, 2}) {
        Scripted& state = Begin(RunRoutine(frames, [&] { actor.OnActionFinished(); }));
        Step(5);
        // The notes are emptied as they are read, because the same state object serves the second
        // round too.
        EXPECT_THAT(std::exchange(state.notes, {}), ElementsAre("begin", "end", "done")) << frames;
    }
}

TEST_F(StateMachineTest, AStateOutlivesTheCallInWhichItDestroysItsActor) {
    // Only a weak pointer is kept, so the test doesn't hold the state alive itself. The deed
    // destroys the actor from within the state's routine, which still writes a note afterwards:
    // the state has to last that long and be gone later.
    const std::weak_ptr state =
        Begin(RunRoutine(1, [&] { DestroyImmediate(actor.GetGameObject()); })).weak_from_this();
    Step(3);
    EXPECT_TRUE(state.expired());
}

TEST_F(StateMachineTest, DisablingEndsTheStateAndKeepsTheQueue) {
    actor.EnqueueStateParam(Run());
    Scripted& state = Begin(RunRoutine(2, [] {}));
    actor.SetEnabled(false);
    // Five steps are more than the routine's two waits need, so the missing "done" shows that it
    // was stopped along with its state.
    Step(5);
    EXPECT_THAT(state.notes, ElementsAre("begin", "end"));
    EXPECT_EQ(actor.StateQueueCount(), 1);
    EXPECT_THROW(actor.Machine(), EmptyRefError);
}

TEST_F(StateMachineTest, AMistakeShowsOnlyWhenNothingElseIsQueued) {
    actor.AddState<MistakeState>();
    const Animator& animator = *actor.GetCharacter()->GetAnimator();
    actor.EnqueueStateParam(Run());
    actor.Machine().changeState<MistakeState>();
    EXPECT_FALSE(animator.GetBool("mistake"));

    actor.ClearStateQueue();
    // Passing through IdleState makes the next line a real change, since a request by type for the
    // running state does nothing.
    actor.Machine().changeState<IdleState>();
    actor.Machine().changeState<MistakeState>();
    EXPECT_TRUE(animator.GetBool("mistake"));
}

}  // namespace
