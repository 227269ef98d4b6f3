#pragma once

#include <filesystem>

#include "ErrorWatch.h"
#include "Game.h"

namespace Playtest {

/// Plays the steps of a file (see docs/playtest.md). Throws, naming the line, at the first one that is
/// miswritten, fails, or has the game log an error.
void RunScript(const std::filesystem::path& file, Game& game, const ErrorWatch& watch);

}  // namespace Playtest
