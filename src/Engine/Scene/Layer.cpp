/*
 * Turns layer names from data into indices and masks, by their position in the EngineSettings
 * list.
 */
#include "Engine/Scene/Layer.h"

#include <algorithm>

#include "Engine/Assets/Codec.h"
#include "Engine/EngineSettings.h"

namespace Engine {

std::optional<Layer> Layer::Named(std::string_view name) {
    const auto& names = EngineSettings::Get().layers;
    const auto index = std::ranges::find(names, name) - names.begin();
    // An index equal to the size means that the name was not found. A 33rd name has index 32,
    // which no bit of LayerMask can hold, so it is refused too.
    if (index == std::ssize(names) || index >= 32) return std::nullopt;
    return Layer{static_cast<int>(index)};
}

void Read(const DataNode& node, Layer& value, const ReadContext&) {
    const auto layer = Layer::Named(node.Text());
    if (!layer) node.Fail(UnknownName("layer", node.Text(), EngineSettings::Get().layers));
    value = *layer;
}

void Read(const DataNode& node, LayerMask& value, const ReadContext& context) {
    // A new mask holds all layers, so it is emptied first; indices 0 and 3 then give bits 9.
    value.bits = 0;
    for (const Layer layer : ReadAs<std::vector<Layer>>(node, context)) value.Set(layer, true);
}

}  // namespace Engine
