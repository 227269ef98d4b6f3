#pragma once

#include <string>

#include "Engine/Maths/Vector.h"

namespace Engine {

// clang-format off
/// Escape is also a phone's back key, and Return also the keypad's Enter.
enum class Key {
    None, Escape, Return, Backspace, Delete, Tab, Space, Left, Right, Up, Down, Home, End, Plus, Minus,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
};
// clang-format on

/// What the player is doing in this frame. The mouse's first button and the first finger are one
/// pointer. "Down" and "up" are true for one frame, never the same one; "held" from the down to just
/// before the up.
namespace Input {

/// In screen pixels from the lower left corner. Off the screen while the mouse is elsewhere; a lifted
/// finger leaves it where it was.
Vector2 PointerPosition();
bool PointerDown();
bool PointerHeld();
bool PointerUp();

/// The pointer's up in this frame was the window's doing (it lost the focus, was hidden or changed its
/// size), not the player's: it ends a press or a drag, but clicks nothing.
bool PointerCancelled();

/// Whether the player last pointed with a finger.
bool IsTouch();

/// Notches turned in this frame; y is positive away from the player.
Vector2 Wheel();

bool KeyDown(Key key);
bool KeyHeld(Key key);
bool KeyUp(Key key);

/// Like KeyDown, and again whenever the held key repeats.
bool KeyTyped(Key key);

/// The UTF-8 text entered in this frame. It came after the frame's typed key, if there is one.
const std::string& TypedText();

/// Text arrives only between these two calls, which also show and hide an on-screen keyboard.
void StartTextInput();
void StopTextInput();
bool IsTextInputActive();

}  // namespace Input
}  // namespace Engine
