#pragma once

#include <functional>
#include <string_view>

#include <fmt/format.h>

namespace Engine {

enum class LogType { Info, Warning, Error };

/// Receives the log for as long as it lives, in place of the terminal.
class LogListener {
public:
    using Callback = std::function<void(LogType, std::string_view)>;

    explicit LogListener(Callback callback);
    LogListener(const LogListener&) = delete;
    LogListener& operator=(const LogListener&) = delete;
    ~LogListener();

private:
    Callback callback;
};

/// The log. With nobody listening, warnings and errors go to standard error; information goes there
/// too when the environment variable VERBOSE is set.
namespace Log {

void Write(LogType type, std::string_view message);

/// Goes to the terminal whoever is listening.
void Print(LogType type, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
    Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace Engine
