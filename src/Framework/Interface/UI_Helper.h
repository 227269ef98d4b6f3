#pragma once

#include "Framework/Prelude.h"

namespace Kvo::UI_Helper {

/// Gives an interface element the anchors and the rectangle of another.
void ApplyRectTransformOnSceneObject(const GameObject& original, GameObject& sceneObject);

/// A copy of an interface template, placed in `parent` as the template is in its own.
template <class T>
Ref<T> PopUITemplateWithAnchors(const T& original, Transform& parent) {
    return Instantiate(original, parent);
}

}  // namespace Kvo::UI_Helper
