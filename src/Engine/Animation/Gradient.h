#pragma once

#include <vector>

#include "Engine/Animation/Keys.h"
#include "Engine/Maths/Color.h"

namespace Engine {

struct ReadContext;

/// Colours, alpha included, that blend into one another from 0 to 1. It starts plain white.
class Gradient {
public:
    Color Evaluate(float time) const {
        return keys.empty() ? Color::white : Color::FromVector(EvaluateKeys(keys, time));
    }

    /// `{ 0: "#fff", 0.8: "#fc0", 1: "#fc000000" }`, colours spread evenly in a list, or one colour.
    friend void Read(const DataNode& node, Gradient& gradient, const ReadContext&);

private:
    std::vector<TimedValue<Vector4>> keys;
};

}  // namespace Engine
