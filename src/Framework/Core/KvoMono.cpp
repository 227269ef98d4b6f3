/*
 * Starts a component's Init as a routine from Start, and writes log lines behind a grey local time
 * stamp.
 */
#include "Framework/Core/KvoMono.h"

#include <chrono>

#include <fmt/chrono.h>

#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {

ENGINE_REGISTER(KeepAcrossScenes);
ENGINE_REGISTER(RoutineHost);

void KvoMono::Log(std::string_view message, LogType logType) {
    using namespace std::chrono;
    const auto now = system_clock::now();
    const auto millisecond = duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000;
    // The milliseconds stand between the seconds and the AM or PM, which is why the time is
    // formatted in two pieces. They are padded to three digits: 42 gives ".042".
    const std::string stamp = fmt::format("{0:%m/%d/%Y %I:%M:%S}.{1:03} {0:%p}",
                                          fmt::localtime(system_clock::to_time_t(now)), millisecond);
    Log::Write(logType, fmt::format("{} {}", InColor(stamp, Color::grey), message));
}

Routine KvoMono::Init() {
    co_return;
}

void KvoMono::Start() {
    StartRoutine(Init());
}

Routine KeepAcrossScenes::Init() {
    KeepAcrossLoads(GetGameObject());
    co_await KvoMono::Init();
}

}  // namespace Kvo
