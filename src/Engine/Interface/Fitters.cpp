/*
 * Sets the size of the component's own rectangle, from the preferred size of its content or from
 * the room in its parent.
 */
#include "Engine/Interface/Fitters.h"

#include <algorithm>

#include "Engine/Interface/LayoutElement.h"

namespace Engine {

ENGINE_REGISTER(ContentSizeFitter);
ENGINE_REGISTER(AspectRatioFitter);

void ContentSizeFitter::Describe(Schema<ContentSizeFitter>& schema) {
    schema.Field("fitWidth", &ContentSizeFitter::fitWidth).Field("fitHeight", &ContentSizeFitter::fitHeight);
}

void ContentSizeFitter::Arrange(Dimension dimension) {
    if (!(dimension == horizontal ? fitWidth : fitHeight)) return;
    // Starts from the present size, so the other dimension stays as it is.
    Vector2 size = GetRect().Size();
    size[dimension] = LayoutSize::Of(GetRectTransform(), dimension).preferred;
    GetRectTransform().SetSize(size);
}

void AspectRatioFitter::Describe(Schema<AspectRatioFitter>& schema) {
    schema.Field("mode", &AspectRatioFitter::mode).Field("aspectRatio", &AspectRatioFitter::aspectRatio);
}

void AspectRatioFitter::Arrange(Dimension) {
    const Ref<RectTransform> parent = GetTransform().Parent().As<RectTransform>();
    if (!parent || aspectRatio <= 0) return;
    const Rect& room = parent->GetRect();
    // With a ratio of 1 in a parent of 200 by 100 the widths are 100 and 200: Fit gives 100 by
    // 100, Cover 200 by 200.
    const auto [fitting, covering] = std::minmax({room.width, room.height * aspectRatio});
    const float width = mode == Mode::Fit ? fitting : covering;
    GetRectTransform().SetSize({width, width / aspectRatio});
}

}  // namespace Engine
