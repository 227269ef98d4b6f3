#pragma once

#include "Engine/Core/Log.h"

namespace Playtest {

/// Prints the log for as long as it lives, and counts what went wrong.
class ErrorWatch {
public:
    ErrorWatch();

    /// Not counting those that the game logs in ordinary play, nor a slow load, which depends on the machine.
    int Errors() const { return errors; }
    int Warnings() const { return warnings; }

private:
    void Hear(Engine::LogType type, std::string_view message);

    int errors = 0;
    int warnings = 0;
    Engine::LogListener listener;
};

}  // namespace Playtest
