/*
 * Turns one SDL event at a time into calls on an InputQueue. QueueWindowInput picks the case by
 * the event's type, translates keys with KeyOf, and passes pointer positions through toScreen
 * before it queues them. Nothing is kept here between calls, so input is queued in the order in
 * which the caller hands the events over. The result is true just for the events that let go of
 * everything.
 */
#include "Engine/Platform/WindowInput.h"

#include <SDL.h>

namespace Engine {
namespace {

// Needs a run of keys to follow one another in Key as they do in SDL: SDLK_c is 2 past SDLK_a, so
// it gives the key two places after Key::A.
Key After(Key first, int places) {
    return static_cast<Key>(static_cast<int>(first) + places);
}

Key KeyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) return After(Key::A, code - SDLK_a);
    if (code >= SDLK_0 && code <= SDLK_9) return After(Key::Digit0, code - SDLK_0);
    if (code >= SDLK_F1 && code <= SDLK_F12) return After(Key::F1, code - SDLK_F1);
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK: return Key::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return Key::Return;
        case SDLK_PLUS:
        case SDLK_KP_PLUS: return Key::Plus;
        case SDLK_MINUS:
        case SDLK_KP_MINUS: return Key::Minus;
        case SDLK_BACKSPACE: return Key::Backspace;
        case SDLK_DELETE: return Key::Delete;
        case SDLK_TAB: return Key::Tab;
        case SDLK_SPACE: return Key::Space;
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_HOME: return Key::Home;
        case SDLK_END: return Key::End;
        // A key that isn't listed still reaches the queue, as Key::None.
        default: return Key::None;
    }
}

}  // namespace

bool QueueWindowInput(const SDL_Event& event, const std::function<Vector2(Vector2)>& toScreen,
                      InputQueue& queue) {
    // SDL reports the first finger as a mouse of its own, and no other finger.
    const auto move = [&](const auto& mouse) {
        queue.MovePointer(toScreen({mouse.x, mouse.y}), mouse.which == SDL_TOUCH_MOUSEID);
    };
    const auto goAway = [&] {
        queue.ReleaseEverything();
        // On touch the pointer keeps its last place.
        if (!Input::IsTouch()) queue.MovePointer(InputQueue::nowhere);
    };
    switch (event.type) {
        case SDL_MOUSEMOTION: move(event.motion); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button != SDL_BUTTON_LEFT) break;
            // The move comes first, so that the press or release happens at the event's own point
            // even if no motion led there, as when a finger lands.
            move(event.button);
            event.type == SDL_MOUSEBUTTONDOWN ? queue.PressPointer() : queue.ReleasePointer();
            break;
        case SDL_MOUSEWHEEL: queue.TurnWheel({event.wheel.preciseX, event.wheel.preciseY}); break;
        case SDL_KEYDOWN: queue.PressKey(KeyOf(event.key.keysym.sym)); break;
        case SDL_KEYUP: queue.ReleaseKey(KeyOf(event.key.keysym.sym)); break;
        case SDL_TEXTINPUT: queue.Type(event.text.text); break;
        // What is held then may be let go where the game can't see it, or, for a resize, the screen
        // under the pointer moves. A window out of sight has no pointer over it.
        case SDL_APP_WILLENTERBACKGROUND: goAway(); return true;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN: goAway(); return true;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                // Unlike goAway, these leave the pointer where it is, since the window may still
                // be in sight.
                case SDL_WINDOWEVENT_SIZE_CHANGED: queue.ReleaseEverything(); return true;
                case SDL_WINDOWEVENT_LEAVE:
                    // A drag may go on outside the window, so a held pointer is not sent away.
                    if (!Input::IsTouch() && !Input::PointerHeld()) queue.MovePointer(InputQueue::nowhere);
                    break;
                default: break;
            }
            break;
        default: break;
    }
    return false;
}

}  // namespace Engine
