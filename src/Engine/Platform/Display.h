#pragma once

#include <optional>

#include "Engine/Core/Global.h"
#include "Engine/Maths/Vector.h"
#include "Engine/Platform/FramePacer.h"

namespace Engine {

/// How the game wants to be shown. The window, if there is one, follows suit before the next frame.
struct Display {
    static Display& Get() { return Global<Display>(); }

    bool fullScreen = false;
    bool vSync = true;
    int targetFrameRate = FramePacer::usualRate;

    /// In full screen, the size of the Screen, whose picture is then enlarged to fit. It is ignored
    /// where it is larger than the monitor, and in a window, whose size is the player's business.
    std::optional<Vector2Int> resolution;
};

}  // namespace Engine
