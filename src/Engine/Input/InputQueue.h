#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <variant>

#include "Engine/Input/Input.h"

namespace Engine {

/// Where the window, the playtest and the tests put what the player does. Events take effect in order
/// at the start of a frame. One that would hide an earlier one, such as the release of a press that
/// nobody has seen yet, waits for the next frame.
class InputQueue {
public:
    static constexpr Vector2 nowhere{-1, -1};

    void MovePointer(Vector2 position, bool touch = false) { events.emplace_back(Move{position, touch}); }
    void PressPointer() { events.emplace_back(PointerChange{true}); }
    void ReleasePointer() { events.emplace_back(PointerChange{false}); }
    void TurnWheel(Vector2 notches) { events.emplace_back(Turn{notches}); }

    /// Pressing a key that is already held repeats it.
    void PressKey(Key key) { events.emplace_back(KeyChange{key, true}); }
    void ReleaseKey(Key key) { events.emplace_back(KeyChange{key, false}); }
    void Type(std::string text) { events.emplace_back(Typing{std::move(text)}); }

    /// Lets go of the pointer and of every key, as when the window loses the focus. Letting go of the
    /// pointer so cancels its press.
    void ReleaseEverything() { events.emplace_back(Release{}); }

    /// A press and a release: two frames' worth.
    void Tap(Vector2 position);
    void Tap(Key key);

    bool IsEmpty() const { return events.empty(); }

    void BeginFrame();

    using Keys = std::bitset<static_cast<std::size_t>(Key::F12) + 1>;

    struct State {
        Vector2 position = nowhere;
        bool touch = false;
        bool pointerHeld = false;
        Keys keysHeld;
    };

    struct Changes {
        bool pointer = false;
        bool cancelled = false;  // the pointer's release
        Keys keys;
        Key typedKey = Key::None;
        std::string text;
        Vector2 wheel;
    };

    const State& Now() const { return state; }
    const Changes& ThisFrame() const { return changes; }

    bool acceptsText = false;

private:
    struct Move {
        Vector2 position;
        bool touch;
    };
    struct PointerChange {
        bool held;
    };
    struct Turn {
        Vector2 notches;
    };
    struct KeyChange {
        Key key;
        bool held;
    };
    struct Typing {
        std::string text;
    };
    struct Release {};

    /// Each says no if the event has to wait.
    bool Apply(const Move& move);
    bool Apply(const PointerChange& change);
    bool Apply(const Turn& turn);
    bool Apply(const KeyChange& change);
    bool Apply(const Typing& typing);
    bool Apply(const Release& release);

    std::deque<std::variant<Move, PointerChange, Turn, KeyChange, Typing, Release>> events;
    State state;
    Changes changes;
};

}  // namespace Engine
