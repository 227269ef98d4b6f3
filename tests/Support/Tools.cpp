/*
 * Runs a program through the shell and collects what it prints, errors among it, or reads a file
 * whole, so that tests can compare text.
 */
#include "Support/Tools.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include <fmt/format.h>

namespace Engine {

std::string RunTool(const std::vector<std::string>& command) {
    std::FILE* pipe = popen(fmt::format("'{}' 2>&1", fmt::join(command, "' '")).c_str(), "r");
    if (!pipe) return "failed";
    std::string output;
    // An int, so that a byte of 255 isn't taken for the end.
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;) output += static_cast<char>(byte);
    return pclose(pipe) == 0 ? output : output + "failed";
}

std::string Contents(const std::filesystem::path& file) {
    return (std::ostringstream() << std::ifstream(file, std::ios::binary).rdbuf()).str();
}

}  // namespace Engine
