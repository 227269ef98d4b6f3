#pragma once

#include <optional>
#include <vector>

#include "Engine/Rendering/Material.h"

namespace Engine {

/// A colour that is left to the palette of whoever wears it. In data, names of material properties
/// separated by "|", of which the first that the material has counts; a colour may stand last, or alone.
class Paint {
public:
    explicit operator bool() const { return !names.empty() || fallback; }

    std::optional<Color> From(const MaterialPropertyBlock& palette) const;

    friend void Read(const DataNode& node, Paint& paint, const ReadContext& context);

private:
    std::vector<PropertyId> names;
    std::optional<Color> fallback;
};

}  // namespace Engine
