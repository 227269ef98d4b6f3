#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Playtest {

/// Someone who plays a level. A player may read all of the game's state, but acts only by putting taps,
/// drags and keys in the input queue. It takes nothing from the game's random numbers, only from a
/// generator of its own.
class Player {
public:
    virtual ~Player() = default;

    /// Called before each frame.
    virtual void Act() = 0;
};

/// The first is the one who plays unless another is asked for.
std::vector<std::string> PlayerNames();

/// Throws if there is no player of that name.
std::unique_ptr<Player> MakePlayer(const std::string& name, std::uint32_t seed);

}  // namespace Playtest
