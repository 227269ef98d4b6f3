/*
 * Builds the game's parts in the order in which they depend on each other, then runs them in one
 * loop until the game quits. The graphics context is made first and so destroyed last, after the
 * sound, the window and the runtime. Each round waits for the pacer, takes in events, steps the
 * logic, updates the sound and shows the picture.
 */
#include "Engine/Platform/Launch.h"

#include <charconv>
#include <thread>

#include "Engine/Audio/AudioDevice.h"
#include "Engine/Core/Names.h"
#include "Engine/EngineSettings.h"
#include "Engine/Platform/Display.h"
#include "Engine/Platform/Window.h"
#include "Engine/Scene/Scene.h"

namespace Engine {

std::optional<Vector2Int> ParseScreenSize(std::string_view text) {
    constexpr int longestSide = 8192;
    const std::vector<std::string_view> sides = Split(text, 'x');
    if (sides.size() != 2) return std::nullopt;
    Vector2Int size;
    for (int axis = 0; axis < 2; ++axis) {
        const char* end = sides[axis].data() + sides[axis].size();
        // Parsing has to stop exactly at the side's end, so "1280x720p" is refused.
        const char* stop = std::from_chars(sides[axis].data(), end, size[axis]).ptr;
        if (stop != end || size[axis] < 1 || size[axis] > longestSide) return std::nullopt;
    }
    return size;
}

void Launch(const LaunchOptions& options) {
    const GraphicsContext context(GraphicsContext::Surface::Window, options.windowSize);
    Runtime runtime(options.runtime);
    const std::string& firstScene = EngineSettings::Get().firstScene;
    if (firstScene.empty()) {
        throw PlatformError("there is no game data in " + options.runtime.dataFolders.front().string());
    }

    // Set before the window is made, whose constructor already follows such requests.
    Display::Get().fullScreen = options.fullScreen;
    Window window(context);
    AudioDevice audio;
    if (!Scenes::Load(firstScene)) throw PlatformError("the game's first scene can't be loaded");

    using Clock = FramePacer::Clock;
    FramePacer pacer;
    for (Clock::time_point last = Clock::now(); !Application::IsQuitRequested();) {
        std::this_thread::sleep_until(pacer.NextFrame(Clock::now(), Display::Get().targetFrameRate));
        window.Poll();
        const Clock::time_point now = Clock::now();
        // The step gets the real time since the last one, with the sleep included.
        runtime.Step(std::chrono::duration<float>(now - std::exchange(last, now)).count());
        audio.Update();
        window.Present();
    }
}

}  // namespace Engine
