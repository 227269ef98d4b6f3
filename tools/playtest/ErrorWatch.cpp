#include "ErrorWatch.h"

#include <algorithm>
#include <vector>

#include "Framework/Core/AssetSingleton.h"

namespace Playtest {
namespace {

using Engine::LogType;

/// The beginnings and ends of the messages that the game logs as errors although nothing is wrong.
struct Ordinary {
    std::string_view start, end;
};
const std::vector<Ordinary> ordinaryErrors = {
    {"CookingToLoot was not found", ""},  // from each self-cooker that a raw item is not meant for
    // from the last step of a recipe whose balloon closed when the heroine walked off to a refused restock
    {"Trying to animate balloon for last compound step", ""},
    // from the pointer over the balloon of someone who stands waiting for a seat
    {"Customer ", "has no station"},
};

bool IsOrdinary(std::string_view message) {
    return std::ranges::any_of(ordinaryErrors, [&](const Ordinary& known) {
        return message.starts_with(known.start) && message.ends_with(known.end);
    });
}

}  // namespace

ErrorWatch::ErrorWatch()
    : listener([this](LogType type, std::string_view message) { Hear(type, message); }) {}

void ErrorWatch::Hear(LogType type, std::string_view message) {
    if (type == LogType::Error && IsOrdinary(message)) type = LogType::Info;
    if (type == LogType::Error) ++errors;
    if (type == LogType::Warning && !Kvo::IsSlowSingletonWarning(message)) ++warnings;
    Engine::Log::Print(type, message);
}

}  // namespace Playtest
