#pragma once

#include "Engine/Interface/Canvas.h"
#include "Framework/Prelude.h"

/// Makes the small canvases that float over the scene. Each stands on its position by the middle of its
/// lower edge, unless it says otherwise.
namespace PlaneProjHelper {

inline constexpr int MOOD_CANVAS_SORTING_ORDER = 300;
inline constexpr int BALLOON_CANVAS_SORTING_ORDER = 400;
inline constexpr int TEXT_CANVAS_SORTING_ORDER = 500;
inline constexpr int WORKGAUGE_CANVAS_SORTING_ORDER = 550;
inline constexpr int MOVING_SPRITE_SORTING_ORDER = 600;

/// Beyond the camera's near plane.
inline constexpr float SFX_CAMERA_OFFSET = 0.1f;
inline constexpr float BALLOON_CAMERA_OFFSET = 0.1f;
inline constexpr float WORKGAUGE_CAMERA_OFFSET = 0.1f;

/// Units of the world to a unit of such a canvas.
inline constexpr float CanvasScale = 1.f / 128;

/// Sorted among the scene by its depth. The position is local to the balloon manager, its parent.
Ref<Canvas> AddWorldCanvas(Vector3 position, bool isClickable, bool hideInStories);

/// These are in front of the whole scene. Only a balloon can be tapped, or stay through a story.
Ref<Canvas> AddMoodCanvas(Vector3 position);
Ref<Canvas> AddBalloonCanvas(Vector3 position, bool hideInStories);
Ref<Canvas> AddWorkGaugeCanvas(Vector3 position);

/// Centred on the position.
Ref<Canvas> AddTextVFXCanvas(Vector3 position);

float GetCameraNearClipPlanePosition();
Ref<GameObject> BalloonManagerObj();
Ref<GameObject> MoodBarManagerObj();

}  // namespace PlaneProjHelper
