#pragma once

#include <filesystem>

namespace Playtest {

/// Loads every asset, template and scene without waking anything, and runs the design checks. Each
/// problem is logged. Returns the number of files.
int CheckContent(const std::filesystem::path& data);

}  // namespace Playtest
