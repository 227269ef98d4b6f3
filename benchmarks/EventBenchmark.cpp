/*
 * Compares raising an event with 1 to 1000 listeners against calling as many std::function
 * objects, where each listener or function adds to a Tally of its own.
 */
#include <benchmark/benchmark.h>

#include "Engine/Runtime.h"
#include "Framework/EventSystem/GameEventSystem.h"

namespace {

struct Tally : Component {
    // The sum is unsigned because the number of passes is open, and unsigned overflow wraps where
    // signed overflow would be undefined.
    void Add(int points) { total += static_cast<unsigned>(points); }
    unsigned total = 0;
};

Tally& NewTally() {
    return GameObject::Create("Tally").AddComponent<Tally>();
}

void RaiseAnEvent(benchmark::State& state) {
    const Runtime runtime({});
    Kvo::IntEvent& event = Kvo::GameEventSystem::Events().scoreChanged;
    for (int i = 0; i < state.range(); ++i) event.AddListener(&NewTally(), &Tally::Add, &runtime);
    for ([[maybe_unused]] auto pass : state) event.Invoke(1);
}

/// The yardstick for the above.
void CallPlainFunctions(benchmark::State& state) {
    const Runtime runtime({});
    std::vector<std::function<void(int)>> functions(state.range());
    // The capture's initialiser runs once, as the lambda is made, so creating the tally stays
    // outside the timed loop.
    for (auto& function : functions) function = [&tally = NewTally()](int points) { tally.Add(points); };
    for ([[maybe_unused]] auto pass : state) {
        for (const auto& function : functions) function(1);
    }
}

BENCHMARK(RaiseAnEvent)->RangeMultiplier(10)->Range(1, 1000);
BENCHMARK(CallPlainFunctions)->RangeMultiplier(10)->Range(1, 1000);

}  // namespace
