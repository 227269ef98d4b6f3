#pragma once

#include <memory>
#include <stdexcept>

#include <glm/vec2.hpp>

struct SDL_Window;

namespace Engine {

/// The machine lacks something that the game can't do without. The message is one line, for the player.
class PlatformError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An OpenGL ES 3 context, current for as long as it lives. Only one exists at a time, and it must
/// outlive every Runtime that has drawn with it.
class GraphicsContext {
public:
    enum class Surface {
        Window,     // hidden until its owner shows it
        Offscreen,  // needs no display
    };

    /// Throws a PlatformError if there is no display or no such OpenGL.
    explicit GraphicsContext(Surface surface, glm::ivec2 size = {1280, 720});

    SDL_Window* NativeWindow() const { return window.get(); }

private:
    struct Video {
        explicit Video(Surface surface);
        Video(const Video&) = delete;
        Video& operator=(const Video&) = delete;
        ~Video();
    };

    Video video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
};

}  // namespace Engine
