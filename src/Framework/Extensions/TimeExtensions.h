#pragma once

#include <cstdint>

#include "Framework/Prelude.h"

namespace Kvo {
inline namespace TimeExtensions {

/// Scaled game time since launch, in whole milliseconds.
inline int timeMilli() {
    return static_cast<int>(static_cast<std::int64_t>(Time::Now() * 1000));
}

}  // namespace TimeExtensions
}  // namespace Kvo
