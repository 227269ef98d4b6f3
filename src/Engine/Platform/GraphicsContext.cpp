#include "Engine/Platform/GraphicsContext.h"

#include <cstdlib>
#include <string_view>

#include <SDL.h>
#include <fmt/format.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#if __has_feature(address_sanitizer)
/// Mesa keeps a few caches in static variables. Were it unloaded with each context, the leak checker
/// would find them lost, so a sanitized program never unloads a library.
extern "C" int dlclose(void* /*library*/) {
    return 0;
}
#endif

namespace Engine {
namespace {

[[noreturn]] void Fail(std::string_view problem) {
    throw PlatformError(fmt::format("{} ({})", problem, SDL_GetError()));
}

bool IsAbsolute(const char* path) {
    return path && path[0] == '/';
}

/// Without a socket or a runtime folder there is no Wayland display, and its library would say so on a
/// line of its own.
bool CouldReachWayland() {
    return std::getenv("WAYLAND_SOCKET") || IsAbsolute(std::getenv("XDG_RUNTIME_DIR")) ||
           IsAbsolute(std::getenv("WAYLAND_DISPLAY"));
}

}  // namespace

GraphicsContext::Video::Video(Surface surface) {
    const bool offscreen = surface == Surface::Offscreen;
    if (offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if ((!asked || !*asked) && !CouldReachWayland())
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_OVERRIDE);
    // SDL turns SIGINT and SIGTERM into an event, which only a window's owner would read.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, offscreen ? "1" : "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("there is no display to open a window on");

    // Finding no display, SDL falls back on a driver that shows nothing, which may also be asked for.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && (driver == "offscreen" || driver == "dummy")) {
        SDL_Quit();
        throw PlatformError("there is no display to open a window on");
    }
}

GraphicsContext::Video::~Video() {
    SDL_Quit();
}

GraphicsContext::GraphicsContext(Surface surface, glm::ivec2 size)
    : video(surface), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
#ifdef __GLIBC__
    // Drawing makes and frees blocks of megabytes: decoded pictures, and the textures of software GL.
    // The allocator would raise its threshold after the first and take the rest from the heap, which
    // they leave too scattered to give back, so a fixed one keeps each block its own mapping.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);
#endif
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    const Uint32 flags =
        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window.reset(SDL_CreateWindow("", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
    if (!window) Fail("can't open a window with OpenGL ES 3");
    context.reset(SDL_GL_CreateContext(window.get()));
    if (!context) Fail("the graphics driver doesn't offer OpenGL ES 3");
}

}  // namespace Engine
