/*
 * Connects the SDL window with the engine: it tells Device about the machine, carries out what
 * Display and Device ask for, passes events to the shared InputQueue and shows the finished
 * frames. Poll follows the requests first and measures last, so the Screen has its new size before
 * the game's next step. Present relies on the sizes measured there, and so does ToScreen, which
 * turns SDL's points into Screen positions.
 */
#include "Engine/Platform/Window.h"

#include <utility>

#include <SDL.h>

#include "Engine/Core/Log.h"
#include "Engine/EngineSettings.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/WindowInput.h"
#include "Engine/Rendering/Drawing.h"
#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime.h"
#include "Engine/Scene/World.h"

namespace Engine {
namespace {

constexpr Vector2Int smallestWindow{480, 270};

SystemLanguage PreferredLanguage() {
    // SDL lists the locales by preference and allocates them as one block, so the first entry is
    // the one to read and a single free releases all.
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    if (!locales || !locales->language) return SystemLanguage::Unknown;
    return LanguageOfLocale(locales->language, locales->country ? locales->country : "");
}

}  // namespace

Window::Window(const GraphicsContext& context) : native(context.NativeWindow()) {
    Device& device = Device::Get();
    device.language = PreferredLanguage();
    device.model = SDL_GetPlatform();
    device.touchSupported = SDL_GetNumTouchDevices() > 0;
    if (const GLubyte* renderer = glGetString(GL_RENDERER))
        device.graphicsDevice = reinterpret_cast<const char*>(renderer);

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetWindowTitle(native, EngineSettings::Get().title.c_str());
    SDL_SetWindowMinimumSize(native, smallestWindow.x, smallestWindow.y);
    SDL_ShowWindow(native);
    // Measure reads `fullScreen`, which is set here. It must also have run before the first event,
    // whose position is converted with its sizes.
    FollowRequests();
    Measure();
}

void Window::Poll() {
    FollowRequests();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        QueueInput(event);
        if (event.type == SDL_QUIT) Application::Quit();
        if (event.type != SDL_WINDOWEVENT) continue;
        // Minimizing may bring a loss of focus too; SetPaused ignores the repeat.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_MINIMIZED)
            SetPaused(true);
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) SetPaused(false);
    }
    // Comes after the queue has been emptied, because it reasons by which round of events a
    // release must have arrived in.
    WatchStaleButton();
    Measure();
}

void Window::QueueInput(const SDL_Event& event) {
    // A left release ends the watch in whatever state it was. Only after letGoForSure is the
    // missing press queued first, so that the pair arrives in order.
    const bool release = event.type == SDL_MOUSEBUTTONUP && event.button.button == SDL_BUTTON_LEFT;
    // A press and its release between two rounds: SDL passes on only the release.
    if (release && std::exchange(stale, StaleButton::none) == StaleButton::letGoForSure)
        PressAt({event.button.x, event.button.y});
    const auto toScreen = [this](Vector2 point) { return ToScreen(point); };
    const bool letGo = QueueWindowInput(event, toScreen, Global<InputQueue>());
    if (letGo && SDL_GetMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK) stale = StaleButton::held;
}

// Finds a new press that SDL doesn't report because it still takes the button for held. Say the
// system shows the button up in round 1, so held becomes letGo. Round 2 makes that letGoForSure,
// and if the button is down by then, it was pressed anew and a press is queued.
void Window::WatchStaleButton() {
    Vector2Int at;
    if (!(SDL_GetMouseState(&at.x, &at.y) & SDL_BUTTON_LMASK)) stale = StaleButton::none;
    if (stale == StaleButton::none) return;
    // The release of the press that went out of sight, if it comes at all, comes before the button's own
    // state says that it was let go, and so by the round of events after that.
    if (stale == StaleButton::letGo) stale = StaleButton::letGoForSure;
    const bool held = SDL_GetGlobalMouseState(nullptr, nullptr) & SDL_BUTTON_LMASK;
    // Comes after the step above, so that a let-go seen in this round becomes certain only in the
    // next.
    if (!held && stale == StaleButton::held) stale = StaleButton::letGo;
    if (held && stale == StaleButton::letGoForSure) {
        stale = StaleButton::none;
        PressAt(at);
    }
}

void Window::PressAt(Vector2Int point) {
    InputQueue& queue = Global<InputQueue>();
    queue.MovePointer(ToScreen(point));
    queue.PressPointer();
}

void Window::Present() {
    if (SDL_GetWindowFlags(native) & SDL_WINDOW_MINIMIZED) return;

    if (Screen::Size() == pixels) {
        Drawing::DrawFrame();
    } else {
        Drawing::DrawFrameStretched(picture);
    }
    SDL_GL_SwapWindow(native);
}

void Window::FollowRequests() {
    const Display& display = Display::Get();
    // Each exchange stores the wish and compares it with the old one, so SDL is called only on a
    // change.
    if (std::exchange(fullScreen, display.fullScreen) != display.fullScreen) {
        SDL_SetWindowFullscreen(native, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    }
    if (std::exchange(vSync, display.vSync) != display.vSync) SDL_GL_SetSwapInterval(vSync ? 1 : 0);

    if (Input::IsTextInputActive() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextInputActive() ? SDL_StartTextInput() : SDL_StopTextInput();
    }

    Device& device = Device::Get();
    device.keepAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
    // The list is emptied as it is taken, so an address is tried once, even if opening it fails.
    for (const std::string& address : std::exchange(device.addressesToOpen, {})) {
        if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Can't open {} ({})", address, SDL_GetError());
    }
}

void Window::Measure() {
    const Vector2Int before = pixels;
    SDL_GetWindowSize(native, &points.x, &points.y);
    SDL_GL_GetDrawableSize(native, &pixels.x, &pixels.y);
    if (float dpi = 0; pixels != before &&
                       SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(native), &dpi, nullptr, nullptr) == 0) {
        Screen::SetDpi(dpi);
    }

    const Vector2Int wanted = Display::Get().resolution.value_or(pixels);
    Screen::SetSize(fullScreen && wanted.x <= pixels.x && wanted.y <= pixels.y ? wanted : pixels);

    // The smaller ratio keeps the whole picture visible and its shape unchanged. A Screen of
    // 1280x720 in 1920x1200 pixels has room for 1.5 and 1.67, so it grows to 1920x1080 and lies
    // between heights 60 and 1140, with a bar above and below.
    const Vector2 room = Vector2(pixels) / Vector2(Screen::Size());
    const Vector2 size = Vector2(Screen::Size()) * std::min(room.x, room.y);
    picture = Rect::FromCorners((Vector2(pixels) - size) / 2.f, (Vector2(pixels) + size) / 2.f);
}

void Window::SetPaused(bool value) {
    if (std::exchange(paused, value) != value) Global<World>().NotifyPause(paused);
}

Vector2 Window::ToScreen(Vector2 point) const {
    // SDL counts from the top and the Screen from the bottom, hence the flip; the half aims at the
    // point's middle. With the sizes above and a window of 960x600 points, point (0, 0) is pixel
    // (1, 1199) and ends at about (0.67, 759). That is beyond the Screen's 720, since the point
    // lies in the bar.
    const Vector2 fraction = (point + 0.5f) / Vector2(points);
    const Vector2 pixel = Vector2(fraction.x, 1 - fraction.y) * Vector2(pixels);
    return (pixel - picture.Min()) / picture.Size() * Vector2(Screen::Size());
}

}  // namespace Engine
