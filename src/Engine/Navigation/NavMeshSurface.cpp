/*
 * Collects the world triangles of a floor and of the meshes that stand on it, and has them baked
 * into a Pathfinder. A surface joins the roster when it is enabled, even if nothing has been baked
 * yet, so code that goes through the roster must expect an empty pathfinder.
 */
#include "Engine/Navigation/NavMeshSurface.h"

#include <algorithm>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Navigation/FloorPlan.h"
#include "Engine/Rendering/Mesh.h"
#include "Engine/Scene/Search.h"

namespace Engine {
namespace {

/// The corners of its triangles, in the world.
std::vector<Vector3> TrianglesOf(const MeshHolder& holder) {
    std::vector<Vector3> corners;
    if (!holder.mesh) return corners;
    for (const int index : holder.mesh->triangles) {
        // `at` throws if a triangle names a vertex that the mesh lacks.
        corners.push_back(holder.GetTransform().TransformPoint(holder.mesh->vertices.at(index)));
    }
    return corners;
}

bool StandsOn(const std::vector<Vector3>& corners, float level) {
    constexpr float tolerance = 0.01f;
    // With the level at 0, a box from 0 to 1 counts. A flat rug at 0.005 has no corner above the
    // tolerance, and a lamp hanging between 2 and 3 has none below it.
    return std::ranges::any_of(corners, [&](Vector3 corner) { return corner.y <= level + tolerance; }) &&
           std::ranges::any_of(corners, [&](Vector3 corner) { return corner.y > level + tolerance; });
}

void AddFootprint(const std::vector<Vector3>& corners, std::vector<Vector2>& footprint) {
    for (const Vector3& corner : corners) footprint.emplace_back(corner.x, corner.z);
}

}  // namespace

ENGINE_REGISTER(NavMeshSurface);

void NavMeshSurface::Describe(Schema<NavMeshSurface>& schema) {
    schema.Field("clearance", &NavMeshSurface::clearance)
        .Field("cellSize", &NavMeshSurface::cellSize)
        .Field("reach", &NavMeshSurface::reach);
}

void NavMeshSurface::BuildNavMesh() {
    // Dropped first, so that a bake that fails leaves no outdated floor behind.
    pathfinder.reset();
    const Ref<MeshHolder> own = GetComponent<MeshHolder>();
    const std::vector<Vector3> ground = own ? TrianglesOf(*own) : std::vector<Vector3>();
    if (ground.empty()) return;

    // The first corner gives the level for the whole ground; the heights of the others are
    // ignored.
    FloorPlan plan{.level = ground.front().y, .clearance = clearance, .cellSize = cellSize};
    AddFootprint(ground, plan.ground);
    for (const Ref<MeshHolder>& other : FindObjectsOfType<MeshHolder>()) {
        if (other == own || &other->GetGameObject().GetScene() != &GetGameObject().GetScene()) continue;
        const std::vector<Vector3> corners = TrianglesOf(*other);
        if (StandsOn(corners, plan.level)) AddFootprint(corners, plan.obstacles);
    }
    if (auto baked = Bake(plan)) pathfinder.emplace(std::move(baked));
}

void NavMeshSurface::OnEnable() {
    Global<Roster<NavMeshSurface>>().Add(this);
}

void NavMeshSurface::Start() {
    // Keeps a floor that was already baked by a call before the start.
    if (!pathfinder) BuildNavMesh();
}

void NavMeshSurface::OnDisable() {
    Global<Roster<NavMeshSurface>>().Remove(this);
}

}  // namespace Engine
