#pragma once

#include <algorithm>
#include <cstdint>

#include "Framework/Extensions/TimeExtensions.h"
#include "Framework/Maths/CoreMath.h"

namespace Kvo {

/// Ends when the scaled game clock has gone on by so much since the wait was made. The clock in whole
/// milliseconds wraps round after some 24 days, and the wait is measured across that.
class WaitForMilliseconds final : public Wait {
public:
    explicit WaitForMilliseconds(int milliseconds)
        : endTime(Core::Wrap(std::int64_t{timeMilli()} + std::max(milliseconds, 0))) {}

    bool KeepWaiting() override { return Core::Wrap(std::int64_t{timeMilli()} - endTime) < 0; }

private:
    int endTime;
};

}  // namespace Kvo
