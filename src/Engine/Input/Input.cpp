/*
 * Answers questions about the player's input from one shared InputQueue. Now() holds what lasts
 * from frame to frame and ThisFrame() what changed since BeginFrame; the down and up functions
 * combine the two.
 */
#include "Engine/Input/Input.h"

#include "Engine/Core/Global.h"
#include "Engine/Input/InputQueue.h"

namespace Engine::Input {
namespace {

InputQueue& Queue() {
    return Global<InputQueue>();
}

bool Changed(Key key) {
    return Queue().ThisFrame().keys[static_cast<std::size_t>(key)];
}

}  // namespace

Vector2 PointerPosition() {
    return Queue().Now().position;
}

// The queue lets through at most one pointer change a frame, so a change that ends held is a
// press.
bool PointerDown() {
    return Queue().ThisFrame().pointer && PointerHeld();
}

bool PointerHeld() {
    return Queue().Now().pointerHeld;
}

bool PointerUp() {
    return Queue().ThisFrame().pointer && !PointerHeld();
}

bool PointerCancelled() {
    return Queue().ThisFrame().cancelled && PointerUp();
}

bool IsTouch() {
    return Queue().Now().touch;
}

Vector2 Wheel() {
    return Queue().ThisFrame().wheel;
}

bool KeyDown(Key key) {
    return Changed(key) && KeyHeld(key);
}

bool KeyHeld(Key key) {
    return Queue().Now().keysHeld[static_cast<std::size_t>(key)];
}

bool KeyUp(Key key) {
    return Changed(key) && !KeyHeld(key);
}

bool KeyTyped(Key key) {
    // A typedKey of None means that nothing was typed, so asking for None must not match it.
    return key != Key::None && Queue().ThisFrame().typedKey == key;
}

const std::string& TypedText() {
    return Queue().ThisFrame().text;
}

void StartTextInput() {
    Queue().acceptsText = true;
}

void StopTextInput() {
    Queue().acceptsText = false;
}

bool IsTextInputActive() {
    return Queue().acceptsText;
}

}  // namespace Engine::Input
