/*
 * Checks the event bus from registration to delivery: listeners and their owners, raises that
 * change the list under way, routines that wait, and events wired up by scene data. The fixture
 * holds two probes, which write their calls into a shared journal, and one event with a text
 * payload. Taking the journal empties it, so each check sees only what came after the previous
 * one. The last test does the same with a separate Core event system.
 */
#include "Framework/Core/CoreEventSystem.h"
#include "Framework/EventSystem/EventEmitter.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/EventSystem/WaitForEvent.h"
#include "Support/EngineTest.h"
#include "Support/Probe.h"

namespace Kvo {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;
using testing::ThrowsMessage;

// A listener that is no component. As it can be shared from a bare pointer, a raise is able to
// keep it alive.
struct Plain : std::enable_shared_from_this<Plain> {
    void Hear() { Probe::Note(name); }
    // A string on the heap is freed with the object, so a call that comes too late is more likely
    // to show.
    std::string name = "plain, and long enough to be on the heap";
};

class EventBus : public EngineTest {
protected:
    // The probes are members and so exist before this body runs; it drops what they wrote while
    // being made.
    EventBus() { Probe::TakeJournal(); }

    // The last argument is the owner: here each probe owns its own registration.
    void Listen(Probe& probe) { event.AddListener(&probe, &Probe::Say, &probe); }

    std::string Raise() {
        event.Invoke("x");
        return Probe::TakeJournal();
    }

    Probe& a = Probe::Make("A");
    Probe& b = Probe::Make("B");
    StringEvent& event = GameEventSystem::Events().diaryPartBought;
};

TEST_F(EventBus, ListenersAreEqualByTargetAndMethodWhoeverOwnsThem) {
    Listen(a);
    Listen(b);
    Listen(a);
    EXPECT_EQ(Raise(), "A.x B.x A.x");
    // One call removes both registrations of A.
    event.RemoveListener(&a, &Probe::Say);
    EXPECT_EQ(Raise(), "B.x");

    event.AddListener(&b, &Probe::Say, &a);
    // Removal goes by equality: b's own registration has the same target and method as the one a
    // owns, so it goes too.
    GameEventSystem::UnregisterFromAllEvents(&a);
    EXPECT_EQ(Raise(), "");
}

TEST_F(EventBus, ARaiseWorksOnTheListAsItStood) {
    // It refers to itself by reference, so that it can take itself off the list while it runs.
    const StringEvent::Listener meddler = [&] {
        event.RemoveListener(&a, &Probe::Say);
        event.RemoveListener(meddler);
        Listen(b);
    };
    event.AddListener(meddler, this);
    Listen(a);
    // A was removed and B added during this raise, yet the raise still calls A and not B. The next
    // one sees the changed list.
    EXPECT_EQ(Raise(), "A.x");
    EXPECT_EQ(Raise(), "B.x");
}

TEST_F(EventBus, ARaiseWithinARaiseLeavesTheOuterOneItsList) {
    bool nested = false;
    event.AddListener(
        [&] {
            // Raises the inner event once only; without the flag each raise would start another
            // without end.
            if (!std::exchange(nested, true)) event.Invoke("inner");
        },
        this);
    Listen(a);
    event.AddListener(
        [&](const std::string& word) {
            // Only the inner raise changes the list, while the outer one is still at its first
            // listener. The outer one then goes on to A, which is no longer registered.
            if (word != "inner") return;
            event.RemoveListener(&a, &Probe::Say);
            Listen(b);
        },
        this);
    EXPECT_EQ(Raise(), "A.inner A.x");
    EXPECT_EQ(Raise(), "B.x");
}

TEST_F(EventBus, DestroyedComponentsAndTheirClosuresAreNotCalled) {
    // Destroys its own owner, so A's listener, next in the list, has lost its target when its turn
    // comes.
    event.AddListener([&] { DestroyImmediate(a.GetGameObject()); }, &a);
    Listen(a);
    Listen(b);
    EXPECT_EQ(Raise(), "A.Disable A.Destroy B.x");
    Step();
    Probe::TakeJournal();
    EXPECT_EQ(Raise(), "B.x");
    // The registrations of the destroyed probe are gone from the list as well, not just skipped.
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST_F(EventBus, APlainListenerLastsThroughTheRaiseThatReleasesIt) {
    auto plain = std::make_shared<Plain>();
    const std::weak_ptr watched = plain;
    // Lets go of the last shared pointer while the raise still has to call Hear.
    event.AddListener([&] { plain.reset(); }, this);
    event.AddListener(plain.get(), &Plain::Hear, this);
    EXPECT_THAT(Raise(), HasSubstr("plain"));
    // The raise holds the object only until it is done; the next one finds no target and calls
    // nothing.
    EXPECT_TRUE(watched.expired());
    EXPECT_EQ(Raise(), "");
}

TEST_F(EventBus, ScopesAreRequiredAndDoNotNest) {
    EXPECT_THAT(
        [&] { event.AddListener(&a, &Probe::Say); },
        ThrowsMessage<std::logic_error>("You must have set the registeringContext before adding listeners"));
    {
        // Every listener added within the block belongs to a. Naming an owner as well counts as
        // nesting and throws, as Listen does here.
        auto events = GameEventSystem::Context(&a);
        EXPECT_THAT([&] { Listen(b); }, ThrowsMessage<std::logic_error>(
                                            StartsWith("registering context is not null, don't nest")));
        events->diaryPartBought.AddListener(&a, &Probe::Say);
    }
    // The exception must close the scope on its way out, or the Listen below would throw.
    EXPECT_THROW(
        {
            const auto scope = GameEventSystem::Context(&b);
            throw std::runtime_error("a failing block");
        },
        std::runtime_error);
    Listen(b);
    EXPECT_EQ(Raise(), "A.x B.x");
}

TEST_F(EventBus, AListenerThatThrowsEndsTheRaise) {
    event.AddListener([] { throw std::runtime_error("broken"); }, this);
    Listen(a);
    EXPECT_THROW(event.Invoke("x"), std::runtime_error);
    EXPECT_EQ(Probe::TakeJournal(), "");
}

TEST_F(EventBus, InDebugItLogsEachRegistration) {
    TakeInfos();
    GameEventSystem::Instance().debug = true;
    Listen(a);
    GameEventSystem::UnregisterFromAllEvents(&a);
    EXPECT_THAT(TakeInfos(), ElementsAre(StartsWith("Register diaryPartBought\nRemover : \neventAction : "),
                                         StartsWith("Unregister diaryPartBought")));
}

// Takes the reference by value, because a coroutine keeps its parameters across the wait but not
// what they refer to.
Routine NoteNext(Ref<Probe> owner) {
    WaitForEvent wait(GameEventSystem::Events().diaryPartBought, owner.Get());
    co_await wait;
    Probe::Note(wait.GetParam());
}

TEST_F(EventBus, AWaitKeepsTheLastPayloadAndLeavesNoListenerBehind) {
    Step();
    Probe::TakeJournal();
    a.StartRoutine(NoteNext(a));
    b.StartRoutine(NoteNext(b));
    event.Invoke("first");
    event.AddListener([&] { b.StopAllRoutines(); }, &b);
    // The routines go on only at the next step, so this payload replaces "first". The closure
    // stops b's routine before that, and a alone notes the word.
    event.Invoke("second");
    Step();
    EXPECT_EQ(Probe::TakeJournal(), "second");
    // What is left is the closure itself; neither the finished wait nor the stopped one has kept a
    // listener.
    EXPECT_EQ(event.ListenerCount(), 1);
}

TEST_F(EventBus, DataWiresEmittersToReceiversByName) {
    LoadScene(R"(
- name: Wired
  Probe: {}
  EventReceiver:
    targets: [{ eventName: diaryPartBought, target: ., method: Probe.Say }]
  EventEmitter:
    eventsSource:
      - { eventName: diaryPartBougth }
      - { eventName: diaryPartBought, StringParameter: one }
      - { eventName: diaryPartBought, StringParameter: two }
      - { eventName: moleFound, ObjectParameter: . }
)");
    Ref<Transform> mole;
    GameEventSystem::Events().moleFound.AddListener([&](Ref<Transform> found) { mole = found; }, this);
    Step();
    // The misspelled name is reported twice, at its place in the file and by the emitter, and does
    // not stop the other entries.
    EXPECT_THAT(TakeErrors(),
                ElementsAre(AllOf(HasSubstr(".yaml:8"), HasSubstr("did you mean 'diaryPartBought'")),
                            "No event named diaryPartBougth found in EventHolder"));
    // Switching off and on must not register the receiver twice, or each word below would come
    // double.
    FindObject("Wired")->SetActive(false);
    FindObject("Wired", Inactive::Include)->SetActive(true);
    Probe::TakeJournal();

    // EmitAll goes through the entries in order; Emit raises only the first entry of that name,
    // "one".
    Get<EventEmitter>("Wired").EmitAll();
    Get<EventEmitter>("Wired").Emit("diaryPartBought");
    EXPECT_EQ(Probe::TakeJournal(), "Wired.one Wired.two Wired.one");
    EXPECT_EQ(mole, &Get<Transform>("Wired"));
}

TEST_F(EventBus, AMethodThatDoesNotFitIsReportedAndNotAttached) {
    // Say takes text, which this event does not carry. With no owner set either, both errors are
    // logged rather than thrown.
    GameEventSystem::Register("scoreChanged", a, TypeOf<Probe>().FindMethod("Say"));
    EXPECT_THAT(TakeErrors(),
                AllOf(Contains("You must have set the registeringContext before adding listeners"),
                      Contains(HasSubstr("\n<b>Say</b>("))));

    const auto scope = GameEventSystem::Context(&a);
    GameEventSystem::Register("scoreChanged", a, TypeOf<Probe>().FindMethod("Say"));
    EXPECT_THAT(TakeErrors(), Contains(HasSubstr("\n<b>Say</b>(")));
    // Event names are matched with their case.
    GameEventSystem::Register("ScoreChanged", a, TypeOf<Probe>().FindMethod("Say"));
    EXPECT_THAT(TakeErrors(), Contains("Game Event Name ScoreChanged"));
    EXPECT_EQ(scope->scoreChanged.ListenerCount(), 0);
}

TEST(EventTable, KnowsEveryPayloadClassThatDataCanName) {
    for (const EventInfo& event : EventHolderHelper::EventInfos()) {
        // For a payload class that data can name, an empty throwPointer means the table does not
        // know its definition, hence the advice to include it.
        if (TypeInfo::Find(event.payload.name)) {
            EXPECT_TRUE(event.payload.throwPointer) << "EventTable.cpp must include " << event.payload.name;
        }
    }
    // The search also takes events whose payload derives from the given class: moleFound carries a
    // Transform.
    EXPECT_THAT(EventHolderHelper::FindEventsOfType<Component>(),
                Contains(EventHolderHelper::GetEventFieldInfo("moleFound")));
    EXPECT_THAT(EventReferenceAttribute<bool>::EventNames(), ElementsAre("pauseChanged"));
}

TEST_F(EventBus, ACoreSystemRemovesOneRegistrationOfOneOwnerAtATime) {
    Core::CoreEventSystem system;
    Core::StringEvent core(system);
    const Core::StringEvent::Action say(&a, &Probe::Say);
    for (const Probe* owner : {&a, &a, &b}) core.AddListener(say, owner);
    // Added without an owner, so it also outlives Destroy() below.
    core.DirectAddListener({&b, &Probe::Say});
    // Takes one of a's two registrations. The other one, b's and the direct one remain, which
    // gives A.x twice and B.x once.
    core.RemoveListener(say, &a);
    core.Invoke("x");
    EXPECT_EQ(Probe::TakeJournal(), "A.x A.x B.x");

    system.Destroy();
    core.Invoke("x");
    EXPECT_EQ(Probe::TakeJournal(), "B.x");
    EXPECT_ANY_THROW(core.AddListener(say, &a));
}

}  // namespace
}  // namespace Kvo
