#pragma once

#include <string>
#include <vector>

namespace Cook {

struct ProgramResult {
    bool succeeded = false;
    std::string output;  // what it printed, to either stream
};

/// Runs a program from the PATH to its end, without a shell. Throws if it can't be started.
ProgramResult RunProgram(std::vector<std::string> arguments);

}  // namespace Cook
