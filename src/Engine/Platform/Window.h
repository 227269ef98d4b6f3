#pragma once

#include "Engine/Maths/Rect.h"
#include "Engine/Platform/GraphicsContext.h"

union SDL_Event;

namespace Engine {

/// Connects the running engine to the player: it feeds the input, keeps the Screen and the Device up to
/// date, does as the Display asks, and shows the frames.
class Window {
public:
    explicit Window(const GraphicsContext& context);

    /// Call it before each step. Closing the window, SIGINT and SIGTERM ask the application to quit.
    void Poll();

    /// Draws a frame and shows it.
    void Present();

private:
    void FollowRequests();
    void Measure();
    void SetPaused(bool value);
    void QueueInput(const SDL_Event& event);
    void WatchStaleButton();
    void PressAt(Vector2Int point);
    Vector2 ToScreen(Vector2 point) const;

    SDL_Window* native;
    Vector2Int points;  // its size, in the units of its events
    Vector2Int pixels;
    Rect picture;  // the pixels that show the Screen
    bool fullScreen = false;
    bool vSync = false;
    bool paused = false;

    // A window that goes out of sight in the middle of a press never hears of its release, so SDL goes
    // on holding the button, and lets the next press through only as its release. Until SDL sees the
    // button let go, the button's own state tells the window when the player presses it again: it is
    // `held` until that state says it is up (`letGo`), and `letGoForSure` once a round of events since
    // brought no release that may have been the old press's.
    enum class StaleButton { none, held, letGo, letGoForSure } stale = StaleButton::none;
};

}  // namespace Engine
