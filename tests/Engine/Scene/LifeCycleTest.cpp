/*
 * Checks when components wake, start, update, sleep and are destroyed, and how references,
 * searches and scene loading behave around that. Most tests build Probe components, which note
 * their callbacks in a shared journal, then step the engine and compare the text. TakeJournal also
 * empties the journal, so each comparison covers what happened since the last one. Hooks let a
 * test run code inside a chosen callback.
 */
#include <functional>

#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class LifeCycle : public EngineTest {};

TEST_F(LifeCycle, ASceneWakesInFileOrderBeforeAnyStartAndInactiveObjectsNeverDo) {
    LoadScene(R"(
- { name: A, Probe: {}, children: [{ name: B, Probe: { enabled: false } }] }
- { name: Off, active: false, children: [{ name: C, Probe: {} }] }
- { name: D, Probe: {} }
)");
    // B is disabled but its object is active, so it wakes without being enabled or started. C sits
    // under an inactive parent and gets no callback.
    EXPECT_EQ(Probe::TakeJournal(), "A.Awake A.Enable B.Awake D.Awake D.Enable");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "A.Start D.Start");

    // C was not woken, so its destruction is silent. B was woken but not enabled, so it gets
    // Destroy without Disable.
    DestroyImmediate(FindObject("Off", Inactive::Include));
    DestroyImmediate(FindObject("A"));
    EXPECT_EQ(Probe::TakeJournal(), "A.Disable A.Destroy B.Destroy");
}

TEST_F(LifeCycle, ReactivationEnablesAgainButWakesAndStartsOnce) {
    Probe& probe = Probe::Make("A");
    Step();
    Probe::TakeJournal();
    probe.GetGameObject().SetActive(false);
    probe.GetGameObject().SetActive(true);
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "A.Disable A.Enable");
}

TEST_F(LifeCycle, DestroyWaitsForTheEndOfTheFrameOrOfItsDelay) {
    const Ref<Probe> soon = Probe::Make("Soon");
    const Ref<Probe> later = Probe::Make("Later");
    Destroy(soon->GetGameObject());
    // This destroys the component, not its object, which is why the object can still be found at
    // the end.
    Destroy(later, 0.5f);
    EXPECT_TRUE(soon);
    Step();
    EXPECT_FALSE(soon);
    EXPECT_TRUE(later);
    StepSeconds(0.5f);
    EXPECT_FALSE(later);
    EXPECT_TRUE(FindObject("Later"));
}

TEST_F(LifeCycle, ASleeperIsPassedOverUntilWokenAndThenTakesItsOldTurn) {
    std::vector<Ref<Probe>> probes;
    for (const char* name : {"A", "B", "C"}) probes.emplace_back(&Probe::Make(name));
    for (const Ref<Probe>& probe : probes) probe->notesUpdates = true;
    probes[1]->Sleep();
    Step();
    // The match starts at C.Start so that it covers the updates that follow the last start, with B
    // missing from both rounds.
    EXPECT_THAT(Probe::TakeJournal(), HasSubstr("C.Start A.Update C.Update A.Late C.Late"));

    // Enough others come and go for the lists to close their gaps.
    std::vector<Ref<Probe>> passing;
    for (int i = 0; i < 10; ++i) passing.emplace_back(&Probe::Make("Passing"));
    Step();
    for (const Ref<Probe>& probe : passing) DestroyImmediate(&probe->GetGameObject());
    Probe::Make("D").notesUpdates = true;
    Step();
    // B must come back between A and C, not behind D, although the lists were rearranged while it
    // slept.
    probes[1]->Wake();
    Probe::TakeJournal();
    Step();
    EXPECT_THAT(Probe::TakeJournal(),
                HasSubstr("A.Update B.Update C.Update D.Update A.Late B.Late C.Late D.Late"));
}

TEST_F(LifeCycle, ATransformWakesItsSleeperWhenItsOwnPlacementChangesButNotWhenAnAncestorMoves) {
    GameObject& parent = GameObject::Create("Parent");
    Probe& probe = Probe::Make("A", parent.GetTransform());
    probe.notesUpdates = true;
    Transform& place = probe.GetTransform();
    place.WakeOnChange(probe);
    Step();
    // Puts the probe to sleep, makes the change and reports whether the next frame updated it.
    // Sleeping first makes each case independent of whether the one before woke it.
    const auto updatedAfter = [&](const std::function<void()>& change) {
        probe.Sleep();
        change();
        Probe::TakeJournal();
        Step();
        return Probe::TakeJournal().find("A.Update") != std::string::npos;
    };
    // The child moves in the world but its local placement does not change. This also sets up the
    // detaching below: with the parent at (1, 2, 3), keeping the world position must change the
    // local one.
    EXPECT_FALSE(updatedAfter([&] { parent.GetTransform().SetLocalPosition({1, 2, 3}); }));
    // Writing the value it already has does not count as a change.
    EXPECT_FALSE(updatedAfter([&] { place.SetLocalPosition(place.LocalPosition()); }));
    EXPECT_TRUE(updatedAfter([&] { place.SetLocalPosition({0, 1, 0}); }));
    EXPECT_TRUE(updatedAfter([&] { place.SetLocalScale({2, 2, 2}); }));
    EXPECT_TRUE(updatedAfter([&] { place.SetParent(nullptr); }));
    place.WakeOnChange(nullptr);
    EXPECT_FALSE(updatedAfter([&] { place.SetLocalPosition({0, 2, 0}); }));
}

TEST_F(LifeCycle, AnObjectCanBeDestroyedInsideAnyOfItsOwnCallbacks) {
    for (const char* call : {"Awake", "Enable", "Start", "Fixed", "Update", "Late", "Disable", "Destroy"}) {
        for (const bool byParent : {false, true}) {
            SCOPED_TRACE(call);
            GameObject& parent = GameObject::Create("Parent");
            // The parent is inactive while the probe is made, so that the hook is in place before
            // Awake. Activating it then brings Awake and Enable, and the steps bring Start, Fixed,
            // Update and Late.
            parent.SetActive(false);
            Probe& probe = Probe::Make("A", parent.GetTransform());
            const Ref<Probe> ref = probe;
            probe.hooks[call] = [&] {
                DestroyImmediate(byParent ? parent : probe.GetGameObject());
                // The probe must still be usable after its own destruction, until the callback
                // that asked for it has returned.
                Probe::Note(probe.Name() + ".StillThere");
            };
            parent.SetActive(true);
            Step(3);
            // Brings on Disable and Destroy for the cases in which nothing destroyed the probe
            // earlier; otherwise the ref is already empty and this does nothing.
            DestroyImmediate(ref);
            Step();
            const std::string journal = Probe::TakeJournal();
            EXPECT_FALSE(ref);
            EXPECT_THAT(journal, AllOf(HasSubstr("A.StillThere"), HasSubstr("A.Destroy")));
            // The first and last occurrence are the same, so Destroy was called exactly once.
            EXPECT_EQ(journal.find("A.Destroy"), journal.rfind("A.Destroy"));
        }
    }
}

TEST_F(LifeCycle, AStaleRefStaysEmptyWhenItsSlotIsReusedOrTheEngineRestarts) {
    const Ref<Probe> stale = Probe::Make("A");
    DestroyImmediate(stale->GetGameObject());
    Step();
    // The new object may take over the slot of the old one, and the old ref must not lead to it.
    // Reading through an empty ref throws instead of reaching another object.
    const Ref<Probe> fresh = Probe::Make("B");
    EXPECT_FALSE(stale);
    EXPECT_EQ(stale, nullptr);
    EXPECT_THROW(stale->Name(), EmptyRefError);

    Restart();
    Probe::Make("C");
    EXPECT_FALSE(fresh);
}

TEST_F(LifeCycle, AnExceptionIsLoggedWithThePathAndTheFrameGoesOn) {
    Probe& faulty = Probe::Make("Faulty", GameObject::Create("Root").GetTransform());
    // Nothing has set other, so calling through it throws. Next is created later and updated
    // later, so its entry shows that the frame was not cut short.
    faulty.hooks["Update"] = [&] { faulty.other->Say("hello"); };
    Probe::Make("Next").notesUpdates = true;
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Root/Faulty (Probe)")));
    EXPECT_THAT(Probe::TakeJournal(), HasSubstr("Next.Update"));
}

TEST_F(LifeCycle, SearchesSeeInactiveObjectsOnlyWhenAskedAndTemplatesNever) {
    Write("Thing.template.yaml", "{ tag: Prop, Probe: {} }");
    Resources::LoadTemplate("Thing");
    LoadScene(R"(
- { name: Room, children: [{ name: Desk, children: [{ name: Lamp, tag: Prop, Probe: {} }] }] }
- { name: Store, active: false, children: [{ name: Lamp, tag: Prop, Probe: {} }] }
)");
    // A path without a leading slash may begin at any depth, while one with a slash begins at a
    // root. Desk is not a root, so "/Desk/Lamp" finds nothing.
    EXPECT_EQ(FindObject("Desk/Lamp"), FindObject("/Room/Desk/Lamp"));
    EXPECT_FALSE(FindObject("/Desk/Lamp"));
    EXPECT_FALSE(FindObject("Store/Lamp"));
    EXPECT_TRUE(FindObject("Store/Lamp", Inactive::Include));
    EXPECT_FALSE(FindObject("Thing", Inactive::Include));
    // Of the two lamps one is under the inactive Store, which gives 1 without inactive objects and
    // 2 with them. The loaded template would make it 3 if searches saw it.
    EXPECT_EQ(FindObjectsWithTag("Prop").size(), 1);
    EXPECT_EQ(FindObjectsOfType<Probe>().size(), 1);
    EXPECT_EQ(FindObjectsOfType<Probe>(Inactive::Include).size(), 2);
}

TEST_F(LifeCycle, ALoadIsHeldUntilActivatedAndAnUnloadSparesKeptObjects) {
    Write("Level.scene.yaml", "[{ name: Desk, Probe: {} }, { name: Music }]");
    const auto load = Scenes::LoadAsync("Level");
    load->allowActivation = false;
    Step(5);
    // A load that is held stops at 0.9 however many frames pass, and none of its objects can be
    // found yet.
    EXPECT_EQ(load->Progress(), 0.9f);
    EXPECT_FALSE(FindObject("Desk", Inactive::Include));

    load->allowActivation = true;
    Step();
    ASSERT_TRUE(load->IsDone());
    // Takes Music out of reach of the unload below, which destroys Desk along with the scene.
    KeepAcrossLoads(*FindObject("Music"));
    const Ref<Scene> scene = Scenes::Find("Level");
    const auto unload = Scenes::UnloadAsync(scene);
    Step();
    EXPECT_TRUE(unload->IsDone());
    EXPECT_FALSE(scene);
    EXPECT_TRUE(FindObject("Music"));
    EXPECT_EQ(Probe::TakeJournal(), "Desk.Awake Desk.Enable Desk.Start Desk.Disable Desk.Destroy");
}

TEST_F(LifeCycle, LoadingAMissingSceneEndsWithAnError) {
    Write("Level.scene.yaml", "");
    const auto load = Scenes::LoadAsync("Levle");
    Step(2);
    // A failed load counts as done too, so code waiting for it does not wait forever.
    EXPECT_TRUE(load->IsDone());
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("did you mean 'Level'")));
}

}  // namespace
}  // namespace Engine
