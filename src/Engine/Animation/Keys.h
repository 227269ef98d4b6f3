#pragma once

#include <algorithm>
#include <vector>

#include "Engine/Animation/Ease.h"
#include "Engine/Assets/DataNode.h"
#include "Engine/Maths/Vector.h"

/// What curves, gradients and the tracks of clips have in common: values at times, in rising order.
namespace Engine {

template <class Value>
struct TimedValue {
    float time = 0;
    Value value{};
    Value inTangent{};  // slopes, which only smooth stretches use
    Value outTangent{};
    Ease ease = Ease::Smooth;  // of the stretch that ends here
};

/// The value holds still before the first key and after the last. There must be a key.
template <class Value>
Value EvaluateKeys(const std::vector<TimedValue<Value>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &TimedValue<Value>::time);
    if (next == keys.begin()) return next->value;
    const TimedValue<Value>& from = *std::prev(next);
    if (next == keys.end()) return from.value;

    const float span = next->time - from.time;
    const float t = (time - from.time) / span;
    const Value eased = from.value + (next->value - from.value) * Eased(next->ease, t);
    if (next->ease != Ease::Smooth) return eased;
    return eased + (from.outTangent * (1 - t) - next->inTangent * t) * (span * t * (1 - t));
}

/// How a smooth line begins and ends: at a standstill, at full speed, or running on into its own start.
enum class KeyEnds { Still, Straight, Joined };

/// Sets the tangents so that the line has no corners and never overshoots a key.
template <class Value>
void SmoothKeys(std::vector<TimedValue<Value>>& keys, KeyEnds ends);

/// A key as it was written, with its value still to be read.
struct WrittenKey {
    float time;
    Ease ease;
    const DataNode* value;
};

/// Reads `{ 0: a, 0.2 OutBack: b, 100%: c }`, a list of values spread evenly from 0 to `length`, or a
/// single value. `ease` is for the keys that name none.
std::vector<WrittenKey> ReadKeys(const DataNode& node, float length, Ease ease);

}  // namespace Engine
