#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "Engine/Platform/GraphicsContext.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Runtime.h"

namespace Playtest {

struct Options {
    std::filesystem::path data;
    std::filesystem::path saves;  // none: a temporary folder
    std::filesystem::path shots;  // if given, a picture is also taken every few seconds
    std::uint32_t seed = 1;
    Engine::Vector2Int size{1280, 720};
    bool draw = false;
};

/// The game under test. It runs on a fixed step, as fast as it can, with no window and no sound.
class Game {
public:
    static constexpr int framesPerSecond = 60;

    explicit Game(Options options);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    /// Starts the game and runs its first frame. One that is running quits first, and keeps its saves.
    void Launch();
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

private:
    void PrepareToDraw();

    Options options;
    std::filesystem::path temporarySaves;
    std::optional<Engine::GraphicsContext> graphics;
    std::optional<Engine::Runtime> runtime;
    int frames = 0;  // of all launches together
};

}  // namespace Playtest
