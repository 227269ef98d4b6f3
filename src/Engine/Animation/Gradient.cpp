/*
 * Reads colours as vector keys over a length of 1, and replaces the old keys only once every
 * colour has been read.
 */
#include "Engine/Animation/Gradient.h"

#include "Engine/Assets/Codec.h"

namespace Engine {

void Read(const DataNode& node, Gradient& gradient, const ReadContext&) {
    std::vector<TimedValue<Vector4>> keys;
    for (const WrittenKey& key : ReadKeys(node, 1, Ease::Linear))
        keys.push_back({.time = key.time, .value = ReadAs<Color>(*key.value).ToVector(), .ease = key.ease});
    gradient.keys = std::move(keys);
}

}  // namespace Engine
