/*
 * Copies anchors, size and anchored position from one RectTransform to another, leaving its pivot,
 * rotation and scale alone. Both objects must already have a RectTransform.
 */
#include "Framework/Interface/UI_Helper.h"

#include "Engine/Scene/RectTransform.h"

namespace Kvo::UI_Helper {

void ApplyRectTransformOnSceneObject(const GameObject& original, GameObject& sceneObject) {
    const RectTransform& from = *original.GetComponent<RectTransform>();
    RectTransform& to = *sceneObject.GetComponent<RectTransform>();
    to.SetAnchorMin(from.AnchorMin());
    to.SetAnchorMax(from.AnchorMax());
    to.SetSizeDelta(from.SizeDelta());
    to.SetAnchoredPosition(from.AnchoredPosition());
}

}  // namespace Kvo::UI_Helper
