#pragma once

#include "Engine/Maths/Rect.h"
#include "Engine/Platform/GraphicsContext.h"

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
    Vector2 ToScreen(Vector2 point) const;

    SDL_Window* native;
    Vector2Int points;  // its size, in the units of its events
    Vector2Int pixels;
    Rect picture;  // the pixels that show the Screen
    bool fullScreen = false;
    bool vSync = false;
    bool paused = false;
};

}  // namespace Engine
