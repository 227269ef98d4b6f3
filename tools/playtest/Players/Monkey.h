#pragma once

#include <memory>
#include <random>

#include "Hand.h"
#include "Player.h"

namespace Playtest {

/// Taps, drags and presses Escape at random until the shift's time is up, then hands over to another
/// player, who must still see the level through. It closes whatever it opened before that, and never taps
/// inside a popup but a mini-game, so it never leaves the level. A mini-game it fools about in for a few
/// seconds, then lets the other player win it.
class Monkey : public Player {
public:
    Monkey(std::uint32_t seed, std::unique_ptr<Player> successor)
        : random(seed), successor(std::move(successor)) {}

    void Act() override;

private:
    bool ShiftTimeIsUp() const;
    void Fool();
    Vector2 AnyPoint();

    std::mt19937 random;
    std::unique_ptr<Player> successor;
    Hand hand;
    int gap = 0;  // frames from the last gesture to the next
    int framesInMiniGame = 0;
    bool handedOver = false;
};

}  // namespace Playtest
