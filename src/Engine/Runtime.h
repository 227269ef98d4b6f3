#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <vector>

namespace Engine {

struct RuntimeOptions {
    std::vector<std::filesystem::path> dataFolders;  // an earlier one's files hide a later one's
    std::filesystem::path saveFolder;                // none: nothing is kept
    std::optional<std::uint32_t> seed;               // none: a fresh one
};

/// One life of the engine: all but its window, its drawing and its sound device. Only one exists at a
/// time, and it leaves nothing behind for the next.
class Runtime {
public:
    explicit Runtime(RuntimeOptions options);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    /// Runs a frame that comes `elapsed` real seconds after the last one.
    void Step(float elapsed);
};

namespace Application {

const RuntimeOptions& Options();

/// Asks for the game to end after this frame.
void Quit();
bool IsQuitRequested();

/// True from just before the components hear OnApplicationQuit.
bool IsQuitting();

}  // namespace Application
}  // namespace Engine
