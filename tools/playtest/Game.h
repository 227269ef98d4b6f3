#pragma once

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "Engine/Platform/GraphicsContext.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime.h"
#include "EventWatch.h"
#include "FrameTimes.h"

namespace Playtest {

struct Options {
    std::filesystem::path data;
    std::filesystem::path saves;   // none: a temporary folder
    std::filesystem::path shots;   // if given, a picture is also taken every few seconds and at each popup
    std::filesystem::path events;  // if given, a file that gets a line for each event
    std::uint32_t seed = 1;
    Engine::Vector2Int size{1280, 720};
    bool draw = false;
};

/// The game under test. It runs on a fixed step, as fast as it can, with no window and no sound.
class Game {
public:
    static constexpr int framesPerSecond = 60;

    /// Of the frames since it was last reset.
    struct Costs {
        FrameTimes logic;
        FrameTimes drawing;
        int mostDrawCalls = 0;
    };

    explicit Game(Options options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Starts the game and runs its first frame. One that is running quits first, and keeps its saves.
    void Launch();
    void Quit() { runtime.reset(); }
    bool IsLaunched() const { return runtime.has_value(); }

    void Step();
    void StepSeconds(float seconds);

    /// Steps until the game has seen all that was put in the input queue.
    void StepThroughInput();

    /// Saves a picture of the screen, and prints where.
    void TakeShot(const std::string& name);

    /// A change to these two takes effect at the next launch.
    std::filesystem::path& Data() { return options.data; }
    std::string firstScene;  // none: the game's own

    void Resize(Engine::Vector2Int size);

    std::uint32_t Seed() const { return options.seed; }
    const EventWatch& Events() const { return events.value(); }

    Costs costs;
    /// From the first launch until its first frame was over, drawn if the game draws.
    std::optional<double> firstFrameMs;

private:
    void PrepareToDraw();
    void Draw();
    void TakeDueShots();

    Options options;
    std::filesystem::path temporarySaves;
    std::optional<Engine::GraphicsContext> graphics;
    std::ofstream eventLog;
    std::optional<EventWatch> events;
    std::optional<Engine::Runtime> runtime;
    int frames = 0;  // of all launches together
    int popupShotFrame = 0;
};

}  // namespace Playtest
