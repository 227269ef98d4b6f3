#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

/// One of the layers that EngineSettings names. Cameras choose what they draw by layer.
struct Layer {
    static std::optional<Layer> Named(std::string_view name);
    bool operator==(const Layer&) const = default;

    int index = 0;
};

/// A set of layers; at first, all of them. In data, a list of their names.
struct LayerMask {
    bool Contains(Layer layer) const { return (bits >> layer.index & 1) != 0; }
    void Set(Layer layer, bool on) { bits = on ? bits | 1u << layer.index : bits & ~(1u << layer.index); }

    std::uint32_t bits = ~0u;
};

}  // namespace Engine
