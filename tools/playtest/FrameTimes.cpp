/*
 * Sums and ranks the recorded times; a percentile is a measured value, not an interpolated one.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <numeric>

namespace Playtest {

double FrameTimes::Total() const {
    return std::accumulate(times.begin(), times.end(), 0.0);
}

double FrameTimes::Percentile(int percent) const {
    if (times.empty()) return 0;
    std::vector<double> sorted = times;
    std::ranges::sort(sorted);
    // The index rounds down: for 200 frames and 99 percent, 199 * 99 / 100 gives 197, the third
    // longest.
    return sorted[(sorted.size() - 1) * percent / 100];
}

}  // namespace Playtest
