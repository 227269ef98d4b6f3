#pragma once

#include <vector>

#include "Chores.h"

namespace Playtest {

/// What a player who has read the shift's objective does beyond the chores of the floor: it changes them to
/// meet the objective that is running. Only one who plays ahead puts what several passengers want on the
/// tray before serving any. A new kind of objective is taught here.
void ForTheObjective(std::vector<Chore>& chores, bool playsAhead);

}  // namespace Playtest
