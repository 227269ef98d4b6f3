#pragma once

#include <cstddef>

namespace Engine {

/// Asks the processor to start loading `count` things that will be read shortly, if any. It never faults. A
/// walk over thousands of scattered objects spends most of its time waiting for memory without it.
template <class T>
void Prefetch(const T* first, std::size_t count = 1) {
    if (!first) return;
    constexpr std::size_t cacheLine = 64;
    const auto* bytes = reinterpret_cast<const char*>(first);
    const std::size_t size = count * sizeof(T);
    for (std::size_t offset = 0; offset < size; offset += cacheLine) __builtin_prefetch(bytes + offset);
    if (size > 0) __builtin_prefetch(bytes + size - 1);
}

}  // namespace Engine
