#pragma once

#include <string>

#include "Engine/Core/Random.h"

namespace Engine {

/// The bytes with some damage done to them: cut short, or with bytes changed, dropped or repeated.
inline std::string Mutate(std::string bytes, RandomGenerator& random) {
    for (int blows = random.Range(1, 4); blows > 0 && !bytes.empty(); --blows) {
        const auto at = static_cast<std::size_t>(random.Range(0, static_cast<int>(bytes.size())));
        const auto length = static_cast<std::size_t>(random.Range(1, 12));
        switch (random.Range(0, 5)) {
            case 0: bytes.resize(at); break;
            case 1: bytes.erase(at, length); break;
            case 2: bytes.insert(at, bytes.substr(at, length)); break;
            default: bytes[at] = static_cast<char>(random.Bits());
        }
    }
    return bytes;
}

}  // namespace Engine
