#pragma once

#include <functional>
#include <string_view>

#include "Framework/Prelude.h"

namespace Kvo::Core {

/// A log whose three channels can each be redirected or unset. They start out as the engine's.
struct CoreDebug {
    using Channel = std::function<void(std::string_view)>;

    static CoreDebug& Get() { return Global<CoreDebug>(); }

    static void Log(std::string_view text) { Send(Get().LogFunction, text); }
    static void LogWarning(std::string_view text) { Send(Get().LogWarningFunction, text); }
    static void LogError(std::string_view text) { Send(Get().LogErrorFunction, text); }

    /// Points all three at the engine's log again. Returns 1.
    static int InitLogAction() { return Get().UseEngineLog(); }

    Channel LogFunction;
    Channel LogWarningFunction;
    Channel LogErrorFunction;
    int init = UseEngineLog();

private:
    int UseEngineLog() {
        LogFunction = std::bind_front(Engine::Log::Write, LogType::Info);
        LogWarningFunction = std::bind_front(Engine::Log::Write, LogType::Warning);
        LogErrorFunction = std::bind_front(Engine::Log::Write, LogType::Error);
        return 1;
    }

    static void Send(const Channel& channel, std::string_view text) {
        if (channel) channel(text);
    }
};

}  // namespace Kvo::Core
