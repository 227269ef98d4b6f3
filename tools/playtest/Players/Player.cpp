/*
 * Makes players by name from one table, which the list of names and the lookup both walk in order.
 */
#include "Player.h"

#include <stdexcept>

#include "Engine/Core/Names.h"
#include "Monkey.h"
#include "Waiter.h"

namespace Playtest {
namespace {

/// Never taps.
class Idle : public Player {
    void Act() override {}
};

struct Kind {
    const char* name;
    // A plain function pointer, so a lambda in the table can capture nothing; what varies comes in
    // through the seed.
    std::unique_ptr<Player> (*make)(std::uint32_t seed);
};

std::unique_ptr<Player> MakeExpert(std::uint32_t seed) {
    return std::make_unique<Waiter>(Waiter::expert, seed);
}

const Kind kinds[] = {
    {"expert", MakeExpert},
    {"casual",
     [](std::uint32_t seed) -> std::unique_ptr<Player> {
         return std::make_unique<Waiter>(Waiter::casual, seed);
     }},
    {"idle", [](std::uint32_t) -> std::unique_ptr<Player> { return std::make_unique<Idle>(); }},
    {"monkey",
     [](std::uint32_t seed) -> std::unique_ptr<Player> {
         // Both get the same seed, but each has a generator of its own, so the monkey's draws
         // never shift the expert's.
         return std::make_unique<Monkey>(seed, MakeExpert(seed));
     }},
};

}  // namespace

std::vector<std::string> PlayerNames() {
    std::vector<std::string> names;
    for (const Kind& kind : kinds) names.emplace_back(kind.name);
    return names;
}

std::unique_ptr<Player> MakePlayer(const std::string& name, std::uint32_t seed) {
    for (const Kind& kind : kinds) {
        // The match is exact, case included: "Expert" finds nothing and ends in the throw.
        if (kind.name == name) return kind.make(seed);
    }
    throw std::runtime_error(Engine::UnknownName("player", name, PlayerNames()));
}

}  // namespace Playtest
