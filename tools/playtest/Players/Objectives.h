#pragma once

#include <vector>

#include "Chores.h"

class ItemButton;

namespace Playtest {

/// What a player who has read the shift's objective does beyond the chores of the floor. A new kind of
/// objective is taught here.

/// How many of that button's stock to leave for the objective: one of a stock that must never run out, so
/// that the crate comes before the last is taken.
int StockToKeep(const ItemButton& button);

/// Changes the chores of the floor to meet the running objective.
void ForTheObjective(std::vector<Chore>& chores);

}  // namespace Playtest
