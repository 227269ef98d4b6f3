/*
 * Runs animators from controllers written in YAML and checks their states, hooks, events, blending
 * and error messages. Make loads a scene with one object A; a test then sets parameters and moves
 * time, with Advance for that animator alone or Step for whole frames. Hooks and events report to
 * the Probe on A, and TakeJournal returns what was said since it was last called, so each check
 * covers only the steps just before it.
 */
#include "Engine/Animation/Animator.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

/// Tells the object's probe of each hook, as "+State" and "-State".
struct Tell : StateBehaviour {
    void OnStateEnter(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<Probe>()->Say(fmt::format("+{}", state.name));
    }
    void OnStateUpdate(Animator&, const AnimatorStateInfo& state) override { last = state; }
    void OnStateExit(Animator& animator, const AnimatorStateInfo& state) override {
        animator.GetComponent<Probe>()->Say(fmt::format("-{}", state.name));
    }
    AnimatorStateInfo last;
};

ENGINE_REGISTER(Tell);

class Animating : public EngineTest {
protected:
    Animating() {
        // Opening runs for a second and goes on to Open by itself. Open has no tracks. Closing
        // plays the same scale track backwards at double speed, from 1 to 0 in half a second.
        Write("Window.yaml", R"(
type: AnimatorController
parameters: { open: trigger, close: trigger }
states:
  Hidden: { tracks: { scale: 0 }, to: { Opening: open } }
  Opening: { tracks: { scale: { 0: 0, 1: 1 } }, behaviours: [Tell], to: Open }
  Open: { to: { Closing: close } }
  Closing: { tracks: { scale: { 0: 0, 1: 1 } }, speed: -2, behaviours: [Tell], to: Hidden }
)");
    }

    /// An object "A" at x = 10 that runs the controller.
    Animator& Make(std::string_view controller) {
        const auto scene = LoadScene(fmt::format(
            "- {{ name: A, position: [10], Probe: {{}}, Animator: {{ controller: {} }} }}", controller));
        Probe::TakeJournal();
        return *scene->Roots()[0]->GetComponent<Animator>();
    }

    static float X() { return Get<Transform>("A").LocalPosition().x; }
    static float Scale() { return Get<Transform>("A").LocalScale().x; }
};

TEST_F(Animating, TriggersWaitUntilConsumedAndHooksRunOnlyInTheStep) {
    Animator& animator = Make("Window");
    // Hidden has no way out on close, so this trigger stays set through Opening and is used up
    // only once Open is reached.
    animator.SetTrigger("close");
    animator.SetTrigger(Animator::StringToHash("open"));
    EXPECT_EQ(Probe::TakeJournal(), "");
    animator.Advance(0.5f);
    EXPECT_EQ(Probe::TakeJournal(), "A.+Opening");
    EXPECT_FALSE(animator.GetBool("open"));
    EXPECT_FLOAT_EQ(Scale(), 0.5f);

    animator.Advance(0.5f);
    EXPECT_EQ(Probe::TakeJournal(), "A.-Opening");
    EXPECT_FALSE(animator.CurrentClip());
    animator.Advance(0.125f);
    EXPECT_EQ(Probe::TakeJournal(), "A.+Closing");
    EXPECT_GT(Scale(), 0.75f);
    // At speed -2, 0.125 s covers 0.25 of the one-second track. A straight line would give a scale
    // of exactly 0.75 there, so the check above shows that the curve eases.
    EXPECT_THAT(animator.GetBehaviours<Tell>().at(1)->last, testing::FieldsAre("Closing", 0.25f, 0.5f, -2));
    EXPECT_NE(Instantiate(animator)->GetBehaviours<Tell>(), animator.GetBehaviours<Tell>());

    animator.SetTrigger("opem");
    EXPECT_THAT(TakeWarnings(), ElementsAre(HasSubstr("no parameter 'opem'")));
}

TEST_F(Animating, ConditionsAndAnyStateTransitions) {
    Animator& animator = Make(R"({ parameters: { hit: trigger, busy: false, index: 0 },
        states: { Idle: { length: 1, loop: true, to: { Work: index >= 2 and not busy or busy and at 0.5 } },
                  Work: { behaviours: [Tell] }, Broken: { behaviours: [Tell] } },
        any: { Broken: index == -1 or hit } })");
    // This step passes 0.5 while busy is still false, and that pass does not count later.
    animator.Advance(0.75f);
    animator.Advance(0.125f);
    animator.SetBool("busy", true);
    animator.SetInteger("index", 2);
    // Goes from 0.875 to 1.375, which is 0.375 into the second lap, so 0.5 is not reached; index
    // is 2, but busy rules out the first alternative. The next 0.25 ends at 1.625, passes the mark
    // and enters Work.
    animator.Advance(0.5f);
    EXPECT_EQ(animator.CurrentState().name, "Idle");
    animator.Advance(0.25f);
    animator.SetInteger("index", -1);
    // The condition stays true for all three steps, yet Broken is entered once: a lasting
    // condition does not lead from a state back into itself. The trigger below does restart it.
    for (int i = 0; i < 3; ++i) animator.Advance(0);
    EXPECT_EQ(Probe::TakeJournal(), "A.+Work A.-Work A.+Broken");

    animator.SetTrigger("hit");
    animator.SetInteger("index", 0);
    animator.Advance(0);
    animator.Play("Work");
    animator.Advance(0);
    EXPECT_EQ(Probe::TakeJournal(), "A.-Broken A.+Broken A.-Broken A.+Work");
}

TEST_F(Animating, AnInterruptedCrossFadeDoesNotJumpAndEndsAtRest) {
    // A rests at x = 10, so Two's added 10 makes 20. A quarter of the fade from 0 gives 5; the
    // second fade then starts from that 5, and as Three drives nothing it ends at the rest: 7.5
    // halfway, then 10.
    Animator& animator = Make(R"({ fade: 1, parameters: { next: trigger }, states: {
        One: { tracks: { position.x: 0 }, to: { Two: next } },
        Two: { tracks: { position.x+: 10 }, to: { Three: next } }, Three: {} } })");
    animator.SetTrigger("next");
    animator.Advance(0.25f);
    EXPECT_FLOAT_EQ(X(), 5);
    animator.SetTrigger("next");
    animator.Advance(0);
    EXPECT_FLOAT_EQ(X(), 5);
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 7.5f);
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 10);

    // Now the field is the game's again, and where the game puts it is the new rest.
    animator.GetTransform().SetLocalPosition({30, 0, 0});
    animator.Advance(1);
    animator.Play("Two");
    animator.Advance(1);
    EXPECT_FLOAT_EQ(X(), 40);
    animator.GetTransform().SetLocalPosition({0, 7, 0});
    animator.Advance(1);
    EXPECT_EQ(animator.GetTransform().LocalPosition(), Vector3(0, 7, 0));
    // Playing Two again writes x as the rest of 30 plus 10, not the 0 set in the meantime. No
    // track drives y, so its 7 stays.
    animator.Play("Two");
    animator.Advance(0);
    EXPECT_EQ(animator.GetTransform().LocalPosition(), Vector3(40, 7, 0));
}

TEST_F(Animating, APoseThatStandsStillLeavesItsFieldsToOthersUntilItMoves) {
    Animator& animator = Make("Window");
    Step();
    EXPECT_EQ(Scale(), 0);
    // Hidden holds a constant pose, so after its first write a scale set from outside stays until
    // Opening starts to move it.
    animator.GetTransform().SetLocalScale(Vector3(3));
    Step(3);
    EXPECT_EQ(Scale(), 3);

    animator.SetTrigger("open");
    animator.Advance(0.5f);
    EXPECT_FLOAT_EQ(Scale(), 0.5f);
}

// One that has nothing left to do sleeps out of the frames' steps, which none of this may notice.
TEST_F(Animating, WhatStandsStillStillHearsItsParametersItsClockAndItsExits) {
    Animator& window = Make("Window");
    Step(3);
    window.SetTrigger("open");
    Step();
    EXPECT_EQ(window.CurrentState().name, "Opening");

    Animator& late =
        Make(R"({ states: { Ended: { length: 1, tracks: { position.x: { 0: 0, 1: 1 } }, to: { Next: at 2 } },
        Next: { tracks: { position.x: 5 } } } })");
    // The motion ends after 1 s but the exit waits for twice the length, so the state must still
    // be there at 1.5 s and be left by 2.1 s.
    Step(std::lround(1.5f / frameTime));
    EXPECT_EQ(late.CurrentState().name, "Ended");
    Step(std::lround(0.6f / frameTime));
    EXPECT_EQ(late.CurrentState().name, "Next");

    Animator& looping =
        Make("{ states: { Run: { length: 1, loop: true, tracks: { position.x: { 0: 0, 1: 1 } } } } }");
    Time::SetScale(0);
    Step(3);
    Time::SetScale(1);
    Step(6);
    EXPECT_GT(looping.CurrentState().normalizedTime, 0);
}

TEST_F(Animating, DisablingFreezesAndDeactivatingStartsOverInSilence) {
    Animator& animator = Make("Window");
    animator.SetTrigger("open");
    animator.Advance(0.5f);
    animator.SetEnabled(false);
    Step(5);
    animator.SetEnabled(true);
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 0.5f);

    Probe::TakeJournal();
    // This second trigger must not outlive the deactivation, or the window would open again on
    // waking.
    animator.SetTrigger("open");
    animator.GetGameObject().SetActive(false);
    EXPECT_EQ(Scale(), 1);
    animator.GetGameObject().SetActive(true);
    Step();
    // Only the probe's own hooks are heard: Opening is left without its exit hook.
    EXPECT_EQ(Probe::TakeJournal(), "A.Disable A.Enable");
    EXPECT_EQ(animator.CurrentState().name, "Hidden");
    EXPECT_EQ(Scale(), 0);
}

TEST_F(Animating, SpeedComesFromTheClockTheAnimatorAndAParameter) {
    Animator& animator = Make("{ parameters: { pace: 2.0 }, states: { Run: { length: 1, speed: pace } } }");
    animator.SetSpeed(3);
    Time::SetScale(0);
    Step();
    EXPECT_EQ(animator.CurrentState().normalizedTime, 0);
    animator.SetUnscaled(true);
    Step();
    // One frame at the animator's 3 times the parameter's 2 gives 6 frames' worth; the clock's
    // scale of 0 no longer counts.
    EXPECT_FLOAT_EQ(animator.CurrentState().normalizedTime, 6 * frameTime);
}

TEST_F(Animating, EveryEventFiresOnceALapHoweverLongTheStep) {
    Animator& animator = Make(R"({ states: { Run: { loop: true, events: {
        0: { call: Probe.Say, with: a }, 0.5: { call: Probe.Say, with: b }, 1: { call: Probe.Say, with: c } } } } })");
    // The steps reach 0, 0.25, 0.5, 0.5, 1 and 2.5. The empty step at 0.5 must not repeat b,
    // reaching 1 fires c and then a of the next lap, and the last step alone fires b, c, a and b.
    for (const float seconds : {0.f, 0.25f, 0.25f, 0.f, 0.5f, 1.5f}) animator.Advance(seconds);
    EXPECT_EQ(Probe::TakeJournal(), "A.a A.b A.c A.a A.b A.c A.a A.b");
}

TEST_F(Animating, AHookMayDoAnythingToItsAnimator) {
    const std::function<void(Animator&)> deeds[] = {
        [](Animator& animator) { DestroyImmediate(animator.GetGameObject()); },
        [](Animator& animator) { animator.GetGameObject().SetActive(false); },
        [](Animator& animator) { animator.SetController(nullptr); },
        [](Animator& animator) { animator.Rebind(); },
        [](Animator& animator) { animator.Advance(5); },
    };
    for (const char* hook : {"+Opening", "-Opening", "event"}) {
        for (const auto& deed : deeds) {
            Animator& animator = Make(
                "{ extends: Window, states: { Opening: { events: { 0.5: { call: Probe.Say, with: event } } } "
                "} }");
            int calls = 0;
            animator.GetComponent<Probe>()->hooks[hook] = [&] { ++calls, deed(animator); };
            animator.SetTrigger("open");
            // Two seconds in all, enough to run Opening to its end when the deed leaves it
            // playing; the hook must still have run just once.
            for (int i = 0; i < 5; ++i) animator.Advance(0.4f);
            EXPECT_EQ(calls, 1) << hook;
        }
    }
}

TEST_F(Animating, AWindowCanBeReopenedFromItsClosingHook) {
    Animator& animator = Make("Window");
    animator.Play("Closing");
    Step();
    animator.GetComponent<Probe>()->hooks["-Closing"] = [&] {
        animator.GetGameObject().SetActive(false);
        animator.GetGameObject().SetActive(true);
        // Set after the object is active again, since deactivating clears waiting triggers.
        animator.SetTrigger("open");
    };
    // The limit of 60 frames keeps a stuck Closing from hanging the test.
    for (int frame = 0; frame < 60 && animator.CurrentState().name == "Closing"; ++frame) Step();
    EXPECT_EQ(animator.CurrentState().name, "Opening");
    EXPECT_EQ(Scale(), 0);
}

TEST_F(Animating, MistakesAreNamedWithFileAndLine) {
    const struct {
        const char* state;
        const char* problem;
    } cases[] = {
        {"to: Opne", "did you mean 'Open'?"},
        {"to: { Open: clos }", "did you mean 'close'?"},
        {"to: { Open: open close }", "expected 'and', 'or' or 'fade'"},
        {"to: { Open: open and }", "unfinished"},
        {"behaviors: [Tell]", "did you mean 'behaviours'?"},
        {"tracks: { scael: 1 }", "did you mean 'scale'?"},
        {"tracks: { scale.w: 1 }", "no such channel"},
        {"tracks: { scale.x: [0, 1] }", "needs a length"},
        {"length: 1e-30, loop: true, events: { 0: Probe.Say }", "at least a millisecond"},
        {"tracks: { scale: { 1 OutBak: 1 } }", "did you mean 'OutBack'?"},
        {"tracks: { Probe.other: . }", "no clip can drive"},
        {"tracks: { Hat:scale: 1, Cap:scale optional: 1 }", "unknown object 'Hat'"},
        {"tracks: { pivot: 1 }", "/A has no RectTransform"},
        {"events: { 0: Probe.Sya }", "did you mean 'Say'?"},
    };
    for (const auto& [state, problem] : cases) {
        Make(fmt::format("{{ extends: Window, states: {{\n Extra: {{ {} }} }} }}", state)).CheckClips();
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr(".scene.yaml:2"), HasSubstr(problem))))
            << state;
    }
}

}  // namespace
}  // namespace Engine
