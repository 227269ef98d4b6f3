#pragma once

#include <vector>

#include "Chores.h"

namespace Playtest {

/// What a player who has read the shift's objective does beyond the chores of the floor: it changes them to
/// meet the objective that is running. A new kind of objective is taught here.
void ForTheObjective(std::vector<Chore>& chores);

}  // namespace Playtest
