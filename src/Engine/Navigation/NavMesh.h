#pragma once

#include <optional>

#include "Engine/Navigation/NavMeshPath.h"

/// Questions about the walkable ground of all the enabled surfaces. No path leads from one to another.
namespace Engine::NavMesh {

/// A path over the surface nearest to `from`.
NavMeshPath CalculatePath(Vector3 from, Vector3 to);

std::optional<Vector3> NearestPoint(Vector3 position, float maxDistance);

/// The nearest point of the ground's border, from inside or outside, however far.
std::optional<Vector3> ClosestEdge(Vector3 position);

}  // namespace Engine::NavMesh
