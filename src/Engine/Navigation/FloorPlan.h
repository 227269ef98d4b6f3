#pragma once

#include <memory>
#include <vector>

#include "Engine/Maths/Vector.h"

class dtNavMesh;

namespace Engine {

/// A level floor seen from above. Both lists hold the world x and z of triangles, three corners each.
struct FloorPlan {
    std::vector<Vector2> ground;
    std::vector<Vector2> obstacles;
    float level = 0;
    float clearance = 0;  // kept between a path and every edge
    float cellSize = 0;   // the size of the smallest detail that baking keeps
};

/// The convex polygons that cover what is walkable; none if nothing is.
std::shared_ptr<const dtNavMesh> Bake(const FloorPlan& plan);

}  // namespace Engine
