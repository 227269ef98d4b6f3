#pragma once

#include <typeinfo>

#include "Hand.h"

class MiniGameWindow;

namespace Playtest {

/// How a player plays one kind of mini-game, a frame at a time, through its hand. Each game is taught in a
/// small file of its own in MiniGames/, which declares, for its window's class:
///     static const bool taught = TeachMiniGame(typeid(LatteWindow), &PlayLatte);
using MiniGamePlay = void (*)(MiniGameWindow& window, Hand& hand);
bool TeachMiniGame(const std::type_info& window, MiniGamePlay play);

/// Plays the mini-game that is open, if its kind has been taught; an untaught one is left to its timer.
/// True while one is open, which then has the player's whole attention.
bool PlayMiniGame(Hand& hand);

}  // namespace Playtest
