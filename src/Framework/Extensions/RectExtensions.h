#pragma once

#include <span>
#include <vector>

#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Scene/RectTransform.h"
#include "Framework/Prelude.h"

namespace Kvo {
inline namespace RectTransformExtensions {

/// The pixels that an element of an overlay canvas covers.
Rect ConvertFromScreenUIOverlayToScreenCoordinates(const RectTransform& element);
Vector2 GetCenterFromScreenUIOverlayToScreenCoordinates(const RectTransform& element);

/// The upright rectangle between two opposite corners of the element: in the world, or in `frame`.
Rect TransformRect(const RectTransform& element, Ref<Transform> frame = {});

}  // namespace RectTransformExtensions

inline namespace RectExtensions {

/// Shows the outline on the debug overlay. The rectangle is in the world, or in `frame`.
void Draw(const Rect& rect, Color color, Ref<Transform> frame = {});

/// The renderer's bounds as seen from its position, moved back by half the size of `rect`.
Rect FitTo(const Rect& rect, const SpriteRenderer& renderer);

/// Columns from left to right, as wide as their ratios say. Throws if there are none.
std::vector<Rect> HorizontalSplit(const Rect& rect, std::span<const float> ratios);

}  // namespace RectExtensions
}  // namespace Kvo
