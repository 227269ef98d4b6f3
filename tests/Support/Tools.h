#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace Engine {

/// What a program prints, and then "failed" if its exit status says so. No word may hold a single quote.
std::string RunTool(const std::vector<std::string>& command);

std::string Contents(const std::filesystem::path& file);

}  // namespace Engine
