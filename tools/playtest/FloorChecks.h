#pragma once

#include "Game.h"

namespace Playtest {

/// The design checks that need a whole level, awake. Enters each in turn, and logs an error for each problem.
void CheckFloors(const Options& options);

}  // namespace Playtest
