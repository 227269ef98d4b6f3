#pragma once

#include <functional>
#include <vector>

#include "Framework/Prelude.h"

/// Circles, as points or as lines. Each needs one segment or more.
namespace Kvo::Geometry {

using LineDrawer = std::function<void(Vector3 from, Vector3 to)>;

std::vector<Vector3> GenerateCirclePoints(Vector3 center, float radius, Vector3 axis, int segments);
void DrawCircle(Vector3 center, float radius, Vector3 axis, const LineDrawer& drawLine, int segments);

/// About the up axis, on the debug overlay for this frame.
void DrawCircleGizmo(Vector3 center, float radius, Color color, int segments);

/// A circle about each axis.
void DrawLineSphere(Vector3 center, float radius, const LineDrawer& drawLine, int segments);

}  // namespace Kvo::Geometry
