#pragma once

#include <random>
#include <typeinfo>

#include "Engine/Core/Ref.h"
#include "Hand.h"

class MiniGameWindow;

namespace Playtest {

/// How well a player plays the mini-games: how long it looks at a game before its first move, how many
/// times the quickest player's time it takes between two moves, and how often a move misses its mark (a
/// tap beside it, the wrong class pressed). A miss is drawn from the player's own generator. The player
/// keeps one for good, as it also remembers the game that it is looking at.
struct Knack {
    int looksFrames = 0;
    int slowness = 1;
    int missesInTen = 0;
    std::mt19937* random = nullptr;
    Ref<MiniGameWindow> window;  // the one it looks at
    int framesLooked = 0;        // at it, while it takes input

    int Frames(int quickest) const { return quickest * slowness; }
    bool Misses() const {
        return missesInTen > 0 && random && std::uniform_int_distribution(1, 10)(*random) <= missesInTen;
    }
};

/// How a player plays one kind of mini-game, a frame at a time, through its hand. Each game is taught in a
/// small file of its own in MiniGames/, which declares, for its window's class:
///     static const bool taught = TeachMiniGame(typeid(LatteWindow), &PlayLatte);
using MiniGamePlay = void (*)(MiniGameWindow& window, Hand& hand, const Knack& knack);
bool TeachMiniGame(const std::type_info& window, MiniGamePlay play);

/// Plays the mini-game that is open, if its kind has been taught; an untaught one is left to its timer.
/// True while one is open, which then has the player's whole attention.
bool PlayMiniGame(Hand& hand, Knack& knack);

}  // namespace Playtest
