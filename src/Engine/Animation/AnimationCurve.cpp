/*
 * Builds curves from keys in code or from data, where a name, a number, a list or a map will do.
 */
#include "Engine/Animation/AnimationCurve.h"

#include <cctype>

#include "Engine/Assets/Codec.h"

namespace Engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys(std::move(keys)) {
    // The sort is stable, so keys that share a time stay in the order given. It needs `this->`, as
    // the plain name is the parameter, already moved from.
    std::ranges::stable_sort(this->keys, {}, &Keyframe::time);
}

AnimationCurve AnimationCurve::Smooth(std::vector<Keyframe> keys) {
    AnimationCurve curve(std::move(keys));
    SmoothKeys(curve.keys, KeyEnds::Straight);
    return curve;
}

void Read(const DataNode& node, AnimationCurve& curve, const ReadContext&) {
    if (node.IsNull()) {
        curve = {};
    } else if (node.IsScalar() && std::isalpha(static_cast<unsigned char>(node.Text()[0]))) {
        // A leading letter means an ease's name, which becomes two keys from 0 to 1.
        curve = AnimationCurve({{0, 0}, {.time = 1, .value = 1, .ease = ReadAs<Ease>(node)}});
    } else {
        std::vector<Keyframe> keys;
        for (const WrittenKey& key : ReadKeys(node, 1, Ease::Smooth))
            keys.push_back({.time = key.time, .value = ReadAs<float>(*key.value), .ease = key.ease});
        curve = AnimationCurve::Smooth(std::move(keys));
    }
}

}  // namespace Engine
