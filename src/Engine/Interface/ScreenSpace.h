#pragma once

#include <optional>

#include "Engine/Rendering/Camera.h"
#include "Engine/Scene/RectTransform.h"

/// Between the screen and the interface. No camera stands for an overlay, whose world is the screen.
namespace Engine {

class Graphic;

/// The camera through which the element's canvas is seen.
Ref<Camera> CameraOf(const Transform& element);
Ref<Camera> CameraOf(const Graphic& graphic);

Vector2 WorldToScreenPoint(Vector3 world, Ref<Camera> camera);

/// Where the line of sight through a screen point meets the element's plane, unless that is seen edge on.
std::optional<Vector3> ScreenToWorldPoint(const RectTransform& element, Vector2 point, Ref<Camera> camera);
std::optional<Vector2> ScreenToLocalPoint(const RectTransform& element, Vector2 point, Ref<Camera> camera);

bool ContainsScreenPoint(const RectTransform& element, Vector2 point, Ref<Camera> camera);

/// Where on the screen the middle of the element is.
Vector2 ScreenCenter(const RectTransform& element);

/// The upright box on the screen, in pixels, around the element's rectangle.
Rect ScreenRect(const RectTransform& element);

}  // namespace Engine
