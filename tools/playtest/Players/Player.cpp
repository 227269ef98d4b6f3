#include "Player.h"

#include <stdexcept>

#include "Engine/Core/Names.h"

namespace Playtest {
namespace {

/// Never taps.
class Idle : public Player {
    void Act() override {}
};

struct Kind {
    const char* name;
    std::unique_ptr<Player> (*make)(std::uint32_t seed);
};

// TODO(floor): "expert" (first, as the default), "casual" and "monkey": a file and a row for each.
const Kind kinds[] = {
    {"idle", [](std::uint32_t) -> std::unique_ptr<Player> { return std::make_unique<Idle>(); }},
};

}  // namespace

std::vector<std::string> PlayerNames() {
    std::vector<std::string> names;
    for (const Kind& kind : kinds) names.emplace_back(kind.name);
    return names;
}

std::unique_ptr<Player> MakePlayer(const std::string& name, std::uint32_t seed) {
    for (const Kind& kind : kinds) {
        if (kind.name == name) return kind.make(seed);
    }
    throw std::runtime_error(Engine::UnknownName("player", name, PlayerNames()));
}

}  // namespace Playtest
