#pragma once

#include <map>
#include <ostream>
#include <string>

namespace Playtest {

/// Hears every event of one launch of the game, before any other listener does. Make it with the engine,
/// and let it outlive that.
class EventWatch {
public:
    /// With a `log`, writes a line for each raise: frame, level ms, name and payload.
    explicit EventWatch(std::ostream* log);
    EventWatch(const EventWatch&) = delete;
    EventWatch& operator=(const EventWatch&) = delete;

    /// How often it has been raised since the last level was loaded.
    int Count(const std::string& event) const { return counts.at(event); }

    /// From the launch, and from each request for the loading screen, until that has closed.
    bool IsLoading() const { return loading; }

private:
    void Hear(const std::string& event);

    std::map<std::string, int> counts;
    bool loading = true;
    bool closing = false;  // a closing that a new request cuts short reports too, and does not count
};

}  // namespace Playtest
