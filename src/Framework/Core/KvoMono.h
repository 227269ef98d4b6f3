#pragma once

#include <string_view>

#include "Framework/Prelude.h"

namespace Kvo {

/// The base of nearly every component of the game. Starting it runs its Init routine.
class KvoMono : public Component {
public:
    /// Logs mistakes of level design. The content check calls it, on objects that have never woken.
    virtual void SanityCheck() {}

    /// Logs the message behind the local date and time.
    static void Log(std::string_view message, LogType logType);

protected:
    virtual Routine Init();
    void Start() override;
};

/// Keeps its object alive across scene changes.
class KeepAcrossScenes : public KvoMono {
    Routine Init() override;
};

/// Does nothing but give routines somewhere to run.
class RoutineHost : public Component {};

}  // namespace Kvo
