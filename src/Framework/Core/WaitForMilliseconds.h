#pragma once

#include <cstdint>

#include "Framework/Extensions/TimeExtensions.h"

namespace Kvo {

/// Ends when the scaled game clock has gone on by so much since the wait was made.
class WaitForMilliseconds final : public Wait {
public:
    explicit WaitForMilliseconds(int milliseconds) : endTime(std::int64_t{milliseconds} + timeMilli()) {}
    bool KeepWaiting() override { return timeMilli() < endTime; }

private:
    std::int64_t endTime;
};

}  // namespace Kvo
