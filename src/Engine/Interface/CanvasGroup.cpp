/*
 * Narrows the appearance handed down the hierarchy: nested groups multiply their alphas, and
 * nested masks intersect their boxes.
 */
#include "Engine/Interface/CanvasGroup.h"

#include <algorithm>
#include <limits>

namespace Engine {

ENGINE_REGISTER(CanvasGroup);
ENGINE_REGISTER(RectMask);

void CanvasGroup::Describe(Schema<CanvasGroup>& schema) {
    schema.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Modify(Appearance& appearance) const {
    appearance.tint.a *= std::clamp(alpha, 0.f, 1.f);
    // A group can close its branch to the pointer but not reopen one closed above.
    appearance.blocksRaycasts &= blocksRaycasts;
}

void RectMask::Modify(Appearance& appearance) const {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Vector3& corner : GetRectTransform().WorldCorners()) {
        min = glm::min(min, Vector2(corner));
        max = glm::max(max, Vector2(corner));
    }
    if (appearance.clip) {
        min = glm::max(min, appearance.clip->Min());
        max = glm::min(max, appearance.clip->Max());
    }
    // Masks spanning 0 to 10 and 20 to 30 would give a negative width; this makes it zero.
    appearance.clip = Rect::FromCorners(min, glm::max(min, max));
}

}  // namespace Engine
