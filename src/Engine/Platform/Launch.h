#pragma once

#include <optional>
#include <string_view>

#include "Engine/Maths/Vector.h"
#include "Engine/Runtime.h"

namespace Engine {

struct LaunchOptions {
    RuntimeOptions runtime;
    Vector2Int windowSize{1280, 720};
    bool fullScreen = false;
};

/// Reads a size such as "1280x720", if that is one that a screen could have.
std::optional<Vector2Int> ParseScreenSize(std::string_view text);

/// Plays the game from its first scene, in a window and with sound, until it quits. Throws a
/// PlatformError if it can't start.
void Launch(const LaunchOptions& options);

}  // namespace Engine
