/*
 * Holds input events until a frame can show them. BeginFrame clears the last frame's changes and
 * applies events from the front until one refuses; that one and all behind it wait, which keeps
 * their order. After a Tap, one frame shows the move and the press, the next the release.
 */
#include "Engine/Input/InputQueue.h"

#include <utility>

namespace Engine {

void InputQueue::Tap(Vector2 position) {
    MovePointer(position);
    PressPointer();
    ReleasePointer();
}

void InputQueue::Tap(Key key) {
    PressKey(key);
    ReleaseKey(key);
}

void InputQueue::BeginFrame() {
    changes = {};
    const auto apply = [this](const auto& event) { return Apply(event); };
    while (!events.empty() && std::visit(apply, events.front())) events.pop_front();
}

bool InputQueue::Apply(const Move& move) {
    if (changes.pointer) return false;  // a press or a release is seen where it happened
    state.position = move.position;
    state.touch = move.touch;
    return true;
}

bool InputQueue::Apply(const PointerChange& change) {
    // Nothing would change, so the event is used up without counting as a press or release.
    if (change.held == state.pointerHeld) return true;
    if (changes.pointer) return false;
    state.pointerHeld = change.held;
    changes.pointer = true;
    return true;
}

bool InputQueue::Apply(const Turn& turn) {
    changes.wheel += turn.notches;
    return true;
}

bool InputQueue::Apply(const KeyChange& change) {
    if (change.key == Key::None) return true;
    const auto key = static_cast<std::size_t>(change.key);
    const bool typedAlready = changes.typedKey != Key::None || !changes.text.empty();

    if (change.held != state.keysHeld[key]) {
        // A new press also waits behind a typed key or text, because a frame reports one typed
        // key, with its text coming after it.
        if (changes.keys[key] || (change.held && typedAlready)) return false;
        state.keysHeld[key] = change.held;
        changes.keys.set(key);
    }
    // A repeat never waits, so a key held through slow frames builds up no backlog.
    if (change.held && !typedAlready) changes.typedKey = change.key;
    return true;
}

bool InputQueue::Apply(const Typing& typing) {
    if (acceptsText) changes.text += typing.text;
    return true;
}

bool InputQueue::Apply(const Release&) {
    if (changes.pointer || changes.keys.any()) return false;
    // Only a pointer that was held counts as released and cancelled.
    changes.pointer = changes.cancelled = std::exchange(state.pointerHeld, false);
    changes.keys = std::exchange(state.keysHeld, {});
    return true;
}

}  // namespace Engine
