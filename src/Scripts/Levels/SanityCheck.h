#pragma once

#include <functional>
#include <string_view>

/// From the best to the worst.
enum class SanityCheckResult { Ok, Warning, Error };

/// Told of each problem that a check of the level design finds.
using SanityReport = std::function<void(std::string_view problem)>;
