/*
 * Answers questions about the ground by asking the enabled surface nearest to the position.
 * FindNearest goes through the roster that surfaces enter and leave as they are enabled and
 * disabled, and the public functions then turn to the pathfinder it picked.
 */
#include "Engine/Navigation/NavMesh.h"

#include <limits>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Navigation/NavMeshSurface.h"

namespace Engine::NavMesh {
namespace {

struct Nearest {
    // Null means that no surface had an answer. The pointers are borrowed and hold until that
    // surface bakes again or goes away.
    const NavMeshSurface* surface = nullptr;
    const Pathfinder* pathfinder = nullptr;
    Vector3 point;
    float distance = std::numeric_limits<float>::infinity();
};

Nearest FindNearest(Vector3 position) {
    Nearest nearest;
    Global<Roster<NavMeshSurface>>().ForEach([&](const NavMeshSurface& surface) {
        const auto& pathfinder = surface.GetPathfinder();
        const auto point = pathfinder ? pathfinder->NearestPoint(position) : std::nullopt;
        if (!point) return;
        const float distance = glm::distance(position, *point);
        // On a tie, the surface met first wins.
        if (distance < nearest.distance) nearest = {&surface, &*pathfinder, *point, distance};
    });
    return nearest;
}

}  // namespace

NavMeshPath CalculatePath(Vector3 from, Vector3 to) {
    const Nearest nearest = FindNearest(from);
    // Only `from` picks the surface, so a `to` on another floor is judged by its distance from
    // this one.
    return nearest.surface ? nearest.pathfinder->FindPath(from, to, nearest.surface->reach) : NavMeshPath();
}

std::optional<Vector3> NearestPoint(Vector3 position, float maxDistance) {
    const Nearest nearest = FindNearest(position);
    return nearest.surface && nearest.distance <= maxDistance ? std::optional(nearest.point) : std::nullopt;
}

std::optional<Vector3> ClosestEdge(Vector3 position) {
    const Nearest nearest = FindNearest(position);
    return nearest.surface ? nearest.pathfinder->ClosestEdge(position) : std::nullopt;
}

}  // namespace Engine::NavMesh
