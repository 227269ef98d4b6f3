/*
 * Works out what an element asks of a layout in one dimension. The enabled sources on the object
 * speak first, and an enabled LayoutElement then overrules them.
 */
#include "Engine/Interface/LayoutElement.h"

#include <algorithm>
#include <optional>

namespace Engine {

ENGINE_REGISTER(LayoutElement);

void LayoutElement::Describe(Schema<LayoutElement>& schema) {
    schema.Field("ignoreLayout", &LayoutElement::ignoreLayout)
        .Field("minSize", &LayoutElement::minSize)
        .Field("preferredSize", &LayoutElement::preferredSize)
        .Field("flexibleSize", &LayoutElement::flexibleSize);
}

LayoutSize LayoutSize::Of(const RectTransform& element, Dimension dimension) {
    std::optional<float> wish;
    for (const auto& component : element.GetGameObject().Components()) {
        auto* source = component->IsEnabled() ? ComponentCast<LayoutSource>(*component) : nullptr;
        if (source) wish = std::max(wish.value_or(0), source->PreferredSize(dimension));
    }

    const Ref<LayoutElement> rule = element.GetComponent<LayoutElement>();
    // The present size stands in only if no source has a wish and no rule is enabled.
    if (!rule || !rule->IsEnabled()) return {.preferred = wish.value_or(element.GetRect().Size()[dimension])};
    if (rule->preferredSize[dimension] >= 0) wish = rule->preferredSize[dimension];
    const float min = rule->minSize[dimension];
    // An enabled rule without any wish yields 0, not the present size. The minimum wins over a
    // smaller wish: 50 against 30 gives 50.
    return {min, std::max(min, wish.value_or(0)), rule->flexibleSize[dimension]};
}

}  // namespace Engine
