/*
 * Pins down the order of the phases within one frame by having something in each phase write to
 * the Probe journal. The first step checks the whole sequence, from the fixed step to the
 * destruction at the end; the second checks that a started component gets its fixed update before
 * Update and sees fresh input there.
 */
#include "Engine/Animation/Tween.h"
#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Engine/Interface/Layout.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

struct NotedLayout : LayoutController {
    // Layout is arranged one dimension at a time; noting just the horizontal call gives one entry
    // for each pass.
    void Arrange(Dimension dimension) override {
        if (dimension == horizontal) Probe::Note("Layout");
    }
};

// Phase is the awaitable to wait for, so one routine can mark any point of the frame at which
// routines resume.
template <class Phase>
Routine NoteAfter(std::string entry) {
    co_await Phase();
    Probe::Note(entry);
}

class Frame : public EngineTest {};

TEST_F(Frame, TakesItsStepsInOrder) {
    // Everything is set going in the reverse of the order in which it should happen.
    Probe& host = Probe::Make("Host");
    // Started first yet expected near the end, so the journal cannot match merely by following the
    // order of creation.
    host.StartRoutine(NoteAfter<EndOfFrame>("EndOfFrame"));
    Destroy(Probe::Make("Doomed"));
    GameObject::CreateRect("Panel").AddComponent<NotedLayout>();
    Tweens::Value(host, 1, [](float) { Probe::Note("Tween"); });
    LoadScene(
        "- { name: Clip, Probe: {}, ClipPlayer: { clip: { events: { 0: { call: Probe.Say, with: Event } } } "
        "} }");
    host.StartRoutine(NoteAfter<NextFrame>("Routine"));
    host.StartRoutine(NoteAfter<NextFixedStep>("FixedRoutine"));
    host.notesUpdates = true;
    // An object made during Update wakes at once and still gets its Start in the same frame, after
    // the routines and before the late updates.
    host.hooks["Update"] = [] { Probe::Make("New"); };
    // Drops the Awake and Enable entries of the setup, leaving those of the frame itself.
    Probe::TakeJournal();

    // The frame is long enough for a fixed step, which comes before any Start; Host therefore has
    // no Fixed entry here.
    runtime->Step(0.03f);
    EXPECT_EQ(Probe::TakeJournal(),
              "FixedRoutine Host.Start Doomed.Start Clip.Start Host.Update New.Awake New.Enable Routine "
              "New.Start Clip.Event Tween Host.Late Layout EndOfFrame Doomed.Disable Doomed.Destroy");

    // Now that it has started, it has fixed updates too, and they see this frame's input.
    host.hooks["Fixed"] = [] { Probe::Note(Input::KeyDown(Key::Escape) ? "Key" : "NoKey"); };
    Global<InputQueue>().PressKey(Key::Escape);
    // Host.Update follows directly on the hook's entry, so exactly one fixed step ran. The rest of
    // the journal is left open because the Update hook makes another New in this frame.
    runtime->Step(0.02f);
    EXPECT_THAT(Probe::TakeJournal(), testing::StartsWith("Host.Fixed Key Host.Update"));
}

}  // namespace
}  // namespace Engine
