#pragma once

#include <vector>

#include "Engine/Animation/Keys.h"

namespace Engine {

struct ReadContext;

using Keyframe = TimedValue<float>;

/// A number that depends on another, drawn through keys and level beyond them. Without keys it is 0.
class AnimationCurve {
public:
    AnimationCurve() = default;

    /// Takes the keys, in any order, with the tangents that they have.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    /// Finds tangents that never overshoot a key. Through two keys, that is a straight line.
    static AnimationCurve Smooth(std::vector<Keyframe> keys);

    float Evaluate(float time) const { return keys.empty() ? 0 : EvaluateKeys(keys, time); }
    const std::vector<Keyframe>& Keys() const { return keys; }
    bool IsEmpty() const { return keys.empty(); }

private:
    std::vector<Keyframe> keys;
};

/// `{ 0: 0, 0.2 OutBack: 1, 1: 0 }`, values spread evenly from 0 to 1 such as `[0, 1, 0]`, one number,
/// or the name of an Ease.
void Read(const DataNode& node, AnimationCurve& curve, const ReadContext&);

}  // namespace Engine
