/*
 * Each message goes to the listeners in the order they were made, or to Print if there are none.
 * The list holds the address of each listener's own callback, and the destructor takes it out
 * again.
 */
#include "Engine/Core/Log.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace Engine {
namespace {

/// Not a Global: listeners are there to hear an engine start and stop.
std::vector<const LogListener::Callback*>& Listeners() {
    static std::vector<const LogListener::Callback*> listeners;
    return listeners;
}

}  // namespace

LogListener::LogListener(Callback callback) : callback(std::move(callback)) {
    // The member, not the parameter of the same name, which is gone when the constructor returns.
    Listeners().push_back(&this->callback);
}

LogListener::~LogListener() {
    std::erase(Listeners(), &callback);
}

void Log::Print(LogType type, std::string_view message) {
    // Looked up once, at the first Print; even an empty value counts as set.
    static const bool verbose = std::getenv("VERBOSE") != nullptr;
    switch (type) {
        case LogType::Info:
            if (verbose) fmt::print(stderr, "{}\n", message);
            break;
        case LogType::Warning: fmt::print(stderr, "warning: {}\n", message); break;
        case LogType::Error: fmt::print(stderr, "error: {}\n", message); break;
    }
}

void Log::Write(LogType type, std::string_view message) {
    if (Listeners().empty()) Print(type, message);
    for (const auto* listener : Listeners()) (*listener)(type, message);
}

}  // namespace Engine
