#pragma once

#include <stdexcept>

#include "Engine/Core/Random.h"
#include "Framework/Maths/CoreMath.h"
#include "Framework/Prelude.h"

namespace Kvo::Core {

/// A range that hands out random values. In data: `[start, end]`, or one number for both.
template <class T>
struct BasicRange {
    /// From rangeStart up to, but not including, rangeEnd, drawn from the game's generator.
    T Value() const { return Value(Random()); }

    T Value(RandomGenerator& generator) const {
        if (std::is_integral_v<T> && rangeStart > rangeEnd)
            throw std::invalid_argument("the range runs backward");
        return generator.Range(rangeStart, rangeEnd);
    }

    /// Both ends count.
    bool IsInRange(T value) const { return rangeStart <= value && value <= rangeEnd; }

    /// The integer kind cuts toward the start.
    T rangeMiddle() const {
        if constexpr (std::is_integral_v<T>)
            return Wrap(rangeStart + std::int64_t{Wrap(std::int64_t{rangeEnd} - rangeStart) / 2});
        else
            return rangeStart + (rangeEnd - rangeStart) / 2;
    }

    friend void Read(const DataNode& node, BasicRange& range, const ReadContext&) {
        const auto ends =
            node.IsScalar() ? std::array{ReadAs<T>(node), ReadAs<T>(node)} : ReadAs<std::array<T, 2>>(node);
        range = {ends[0], ends[1]};
    }

    T rangeStart = 0;
    T rangeEnd = 0;
};

using MinMaxRange = BasicRange<float>;
using MinMaxRangeInt = BasicRange<int>;

}  // namespace Kvo::Core
