#pragma once

class LevelBalancing;

namespace Playtest {

/// Logs an error for each order that no station of the loaded level offers, each passenger of a floor that
/// takes luggage whose luggage is not left to exactly one constraint, and each point that is cut off.
void CheckFloor(const LevelBalancing& level);

}  // namespace Playtest
