#pragma once

#include <chrono>
#include <vector>

namespace Playtest {

/// How long one piece of work took in each of many frames, in ms. With no frames, every figure is 0.
class FrameTimes {
public:
    template <class Work>
    void Measure(Work work) {
        const auto began = std::chrono::steady_clock::now();
        work();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - began).count());
    }

    int Count() const { return static_cast<int>(times.size()); }
    double Total() const;
    double Mean() const { return times.empty() ? 0 : Total() / Count(); }
    double Percentile(int percent) const;

private:
    std::vector<double> times;
};

}  // namespace Playtest
