#pragma once

#include <cstddef>
#include <cstdint>
#include <tuple>

#include "Engine/Maths/Rect.h"
#include "Engine/Rendering/Bitmap.h"

namespace Engine {

class Drawable;

struct DrawStatistics {
    int drawCalls = 0;
    int triangles = 0;
    std::size_t textureBytes = 0;  // held by the GPU when the frame was over
};

/// All of these need a current OpenGL ES 3 context, the same one for the engine's whole life.
namespace Drawing {

/// Where a drawable comes in a camera's order of drawing, which goes from the least: by sorting order,
/// then from far to near along the camera's forward, then by age.
std::tuple<int, float, std::uint64_t> PlaceInOrder(const Drawable& drawable, Vector3 forward);

/// Draws every camera and then the overlays into the framebuffer that is bound, which must have the
/// size of the Screen and a depth buffer. What no camera covers is black.
DrawStatistics DrawFrame();

/// Draws a frame of the Screen's size, and stretches it over those pixels of the framebuffer that is
/// bound. The rest of that is black.
void DrawFrameStretched(const Rect& place);

/// Waits until the GPU has done all that it was asked to.
void Finish();

/// Draws a frame of the Screen's size off the screen, and reads it back.
Bitmap Capture();

}  // namespace Drawing
}  // namespace Engine
