/*
 * Plays strings of requests to the loading screen and compares them with what it answers, O for
 * each opened event and C for each closed one. Play turns every character into a request or a wait
 * and returns the answers heard, emptying the record for the next call. The listeners that write
 * the record are added once, after the canvas is loaded.
 */
#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/GraphicRaycaster.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Support/EngineTest.h"

namespace {

using Kvo::GameEventSystem;

class LoadingScreenTest : public EngineTest {
protected:
    LoadingScreenTest() : EngineTest({Built("data")}) {
        LoadScene("- { name: LoadingCanvas, template: Interface/Loading/LoadingCanvas }");
        GameEventSystem::Events().loadingScreenOpened.DirectAddListener([this] {
            // Checked inside the listener, because the screen has to be fully opaque at the very
            // moment it reports itself open.
            EXPECT_EQ(Get<CanvasGroup>("LoadingCanvas").alpha, 1);
            heard += 'O';
        });
        GameEventSystem::Events().loadingScreenClosed.DirectAddListener([this] { heard += 'C'; });
        Step();
    }

    /// Requests to open (o), to open at once (i) and to close (c); a dot is a few frames, a dash a long wait.
    std::string Play(std::string_view requests) {
        auto& events = GameEventSystem::Events();
        for (const char request : requests) {
            // No step lies between letters that stand together, so they reach the screen as one
            // batch in the same frame.
            if (request == 'o') events.requestOpenLoadingScreen.Invoke();
            if (request == 'i') events.requestOpenLoadingScreenImmediate.Invoke();
            if (request == 'c') events.requestCloseLoadingScreen.Invoke();
            if (request == '.') Step(4);
            if (request == '-') StepSeconds(1.1f);
        }
        return std::exchange(heard, {});
    }

    static bool Covers() { return static_cast<bool>(GraphicRaycaster::Raycast({5, 5})); }

    std::string heard;
};

TEST_F(LoadingScreenTest, AnswersEachBatchOfRequestsAndKeepsNoTrigger) {
    // For example, "co-" gives only O, as a close with nothing open has no answer, while "o-oi-"
    // gives OO, one for the first opening and one for the whole batch "oi".
    const struct {
        const char* requests;
        const char* answers;
    } cases[] = {{"ooo-", "O"},     {"oi.", "O"},      {"c-", ""},      {"c.o-", "O"},  {"co-", "O"},
                 {"oc-", "OC"},     {"o-oi-", "OO"},   {"o.o-", "OO"},  {"o.i-", "OO"}, {"o-co-", "OO"},
                 {"o-c.o-", "OCO"}, {"o-c.i.", "OCO"}, {"o-c.c-", "OC"}};
    for (const auto& [requests, answers] : cases) {
        SCOPED_TRACE(requests);
        const std::string answered = Play(requests);
        EXPECT_EQ(answered, answers);
        // The last answer tells how the screen is left: covering after O, not covering after C or
        // after no answer.
        EXPECT_EQ(Covers(), answered.ends_with('O'));
        // A trigger left set could start a transition later that nobody asked for.
        for (const char* trigger : {"Open", "OpenImmediate", "Close"})
            EXPECT_FALSE(Get<Animator>("LoadingCanvas").GetBool(trigger)) << trigger;
        // Closes the screen for the next case; the answer to this is dropped with the emptied
        // record.
        Play("c-");
    }
}

TEST_F(LoadingScreenTest, CoversWithoutItsSpinnerAndHasItBackAfterClosing) {
    Kvo::PopupManager::ToggleLoadingThingy(false);
    Play("i.");
    EXPECT_TRUE(Covers());
    EXPECT_FALSE(FindObject("Spinner"));
    // Nobody switches the spinner on again: closing the screen is enough to bring it back for the
    // next opening.
    Play("c-i.");
    EXPECT_TRUE(FindObject("Spinner"));
}

}  // namespace
