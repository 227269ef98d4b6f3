/*
 * Queues taps, text and keys, then advances frame by frame and checks what Input reports. Events
 * wait in the global queue, and a Step takes no more of them than one frame can show without loss,
 * so a press and its release come in different frames.
 */
#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class InputTest : public EngineTest {
protected:
    InputQueue& queue = Global<InputQueue>();
};

TEST_F(InputTest, TapsWithinOneFrameAreEachSeenWhereTheyHappened) {
    queue.Tap({10, 0});
    queue.Tap({20, 0});
    queue.MovePointer({30, 0});

    std::vector<std::string> seen;
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        seen.push_back(fmt::format("{}{}{}{}", Input::PointerPosition().x,
                                   Input::PointerDown() ? " down" : "", Input::PointerHeld() ? " held" : "",
                                   Input::PointerUp() ? " up" : ""));
    }
    // A move shares its frame with the press that follows it, but the release takes a frame of its
    // own, and the move to 20 waits until that is over.
    EXPECT_THAT(seen, ElementsAre("10 down held", "10 up", "20 down held", "20 up", "30"));
}

TEST_F(InputTest, TextAndEditingKeysKeepTheirOrder) {
    Type("unheard");
    EXPECT_EQ(Input::TypedText(), "");

    Input::StartTextInput();
    queue.Type("ab");
    queue.Tap(Key::Backspace);
    queue.Type("cd");
    queue.PressKey(Key::Backspace);
    std::string text;
    while (!queue.IsEmpty()) {
        Step();
        // The key is looked at before the text: had one frame held "ab" and the Backspace after
        // it, the result would begin with "<ab".
        if (Input::KeyTyped(Key::Backspace)) text += '<';
        text += Input::TypedText();
    }
    EXPECT_EQ(text, "ab<cd<");

    // The last press of this key was not followed by a release, so this one is a repeat: typed
    // again, but not down again.
    queue.PressKey(Key::Backspace);
    Step();
    EXPECT_TRUE(Input::KeyTyped(Key::Backspace));
    EXPECT_FALSE(Input::KeyDown(Key::Backspace));
}

TEST_F(InputTest, LosingTheFocusReleasesEverythingOnce) {
    queue.PressPointer();
    queue.PressKey(Key::A);
    queue.ReleaseEverything();
    Step();
    EXPECT_TRUE(Input::PointerDown() && Input::KeyDown(Key::A));
    Step();
    EXPECT_TRUE(Input::PointerUp() && Input::KeyUp(Key::A));
    ReleasePointer();
    EXPECT_FALSE(Input::PointerUp() || Input::KeyUp(Key::A));
}

}  // namespace
}  // namespace Engine
