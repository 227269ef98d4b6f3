#pragma once

class LevelBalancing;

namespace Playtest {

/// Logs an error for each product that the loaded level's passengers ask for, but that nothing in play makes.
void CheckRequestedProducts(const LevelBalancing& level);

}  // namespace Playtest
