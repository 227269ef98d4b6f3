#pragma once

#include "Engine/Maths/Vector.h"

/// What the game is drawn on, measured in pixels from its lower left corner. It is 1280 by 720 until
/// a window, or whatever stands in for one, says otherwise.
namespace Engine::Screen {

Vector2Int Size();
int Width();
int Height();
float Dpi();

/// Width over height.
float Aspect();

/// Never less than one pixel each way.
void SetSize(Vector2Int pixels);
void SetDpi(float dpi);

}  // namespace Engine::Screen
