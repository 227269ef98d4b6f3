#pragma once

#include <string>
#include <string_view>

#include "Engine/Interface/Canvas.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/RectTransform.h"
#include "Framework/Prelude.h"

namespace Kvo {
inline namespace TransformExtensions {

std::string HierarchyPath(Ref<Transform> transform, bool slashAtStart);

/// Of the direct children.
void SetChildrenActive(const Transform& transform, bool active);

/// At the end of the frame, or at once; the last child first.
void DestroyAllChildren(const Transform& transform);
void DestroyImmediateAllChildren(const Transform& transform);

/// Depth first: the transform itself, then its children from the last to the first.
Ref<Transform> FindRecursive(Transform& transform, std::string_view name);

/// Takes away its local position, scale and rotation.
void Reset(Transform& transform);

/// The outermost canvas of the unbroken line of rectangles that this one is in.
Ref<Canvas> GetMainCanvas(const RectTransform& rectTransform);

bool ContainsWorldPosition(const RectTransform& rectTransform, Vector3 position);

/// As `camera` sees the pointer, or else the main camera.
bool ContainsMouse(const RectTransform& rectTransform, Ref<Camera> camera = {});

}  // namespace TransformExtensions
}  // namespace Kvo
