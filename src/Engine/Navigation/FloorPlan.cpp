/*
 * Turns the triangles of a floor and its obstacles into a Detour navigation mesh. Bake checks the
 * input, FindPolygons has Recast draw the plan into a grid of cells and trace polygons round what
 * stays walkable, and Bake packs these into the mesh. Heights in the grid are mere layers, ground
 * at 0 and obstacles at 1; the real level comes in when the polygons are packed. A step that fails
 * makes the result null.
 */
#include "Engine/Navigation/FloorPlan.h"

#include <algorithm>
#include <cmath>
#include <span>

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

namespace Engine {
namespace {

constexpr float mostCellsAcross = 1000;  // a vast floor gets coarser cells
constexpr float largestCoordinate = 1e6f;

// In cells.
constexpr int headroom = 3;
constexpr int smallestIsland = 8;
// Regions with fewer cells than this are merged into a neighbour where possible, which leaves
// fewer polygons to search.
constexpr int smallestRegion = 400;
constexpr float outlineError = 1;
constexpr int longestEdge = 16;  // the search measures between midpoints, so long edges mislead it

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

// Comparisons with NaN are false, so this turns down NaN as well as infinite and huge values.
bool IsSane(Vector2 point) {
    return std::abs(point.x) < largestCoordinate && std::abs(point.y) < largestCoordinate;
}

bool LayOutGrid(rcContext& context, const FloorPlan& plan, rcHeightfield& grid) {
    Vector2 min = plan.ground.front();
    Vector2 max = min;
    for (const Vector2& corner : plan.ground) {
        min = glm::min(min, corner);
        max = glm::max(max, corner);
    }
    const Vector2 size = max - min;
    // Neither side gets more than about 1000 cells: a floor 2500 long has cells of 2.5 even if 0.1
    // was asked for.
    const float cell = std::max({plan.cellSize, 0.01f, size.x / mostCellsAcross, size.y / mostCellsAcross});
    const Vector2Int cells = glm::ceil(size / cell);
    const Vector3 low(min.x, 0, min.y);
    const Vector3 high(max.x, 2, max.y);
    return cells.x > 0 && cells.y > 0 &&
           rcCreateHeightfield(&context, grid, cells.x, cells.y, &low.x, &high.x, cell, 1);
}

/// Fills every cell that a triangle touches. Where storeys meet, the upper one decides the area.
bool Rasterize(rcContext& context, std::span<const Vector2> triangles, float storey, unsigned char area,
               rcHeightfield& grid) {
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const auto corner = [&](int n) {
            // Half a unit up is the middle of a layer one unit high, so rounding cannot push the
            // triangle into the next layer.
            return Vector3(triangles[i + n].x, storey + 0.5f, triangles[i + n].y);
        };
        const Vector3 a = corner(0), b = corner(1), c = corner(2);
        if (!rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, area, grid, 0)) return false;
    }
    return true;
}

bool FindPolygons(const FloorPlan& plan, rcPolyMesh& polygons) {
    rcContext context(false);
    const Owned<rcHeightfield> grid(rcAllocHeightfield(), rcFreeHeightField);
    if (!LayOutGrid(context, plan, *grid)) return false;

    // Counted in cells of the size really used: 0.2 at 0.1 a cell is 2. The upper limit matters
    // because Recast erodes with distances held in bytes, two to a cell.
    const int clearance = static_cast<int>(std::clamp(std::round(plan.clearance / grid->cs), 0.f, 100.f));
    const Owned<rcCompactHeightfield> open(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    const Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    // The order matters, as the later calls work on what the earlier ones built, and the first
    // failure skips the rest.
    return Rasterize(context, plan.ground, 0, RC_WALKABLE_AREA, *grid) &&
           Rasterize(context, plan.obstacles, 1, RC_NULL_AREA, *grid) &&
           rcBuildCompactHeightfield(&context, headroom, 0, *grid, *open) &&
           rcErodeWalkableArea(&context, clearance, *open) && rcBuildDistanceField(&context, *open) &&
           rcBuildRegions(&context, *open, 0, smallestIsland, smallestRegion) &&
           rcBuildContours(&context, *open, outlineError, longestEdge, *outlines) &&
           rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, polygons);
}

}  // namespace

std::shared_ptr<const dtNavMesh> Bake(const FloorPlan& plan) {
    // A single NaN or infinity among the three makes the sum non-finite.
    if (plan.ground.empty() || !std::isfinite(plan.level + plan.clearance + plan.cellSize)) return nullptr;
    if (!std::ranges::all_of(plan.ground, IsSane) || !std::ranges::all_of(plan.obstacles, IsSane))
        return nullptr;

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    if (!FindPolygons(plan, *polygons)) return nullptr;

    // Every corner lies exactly at the floor's level, and every polygon passes the default filter.
    for (int i = 0; i < polygons->nverts; ++i) polygons->verts[3 * i + 1] = 0;
    std::fill_n(polygons->flags, polygons->npolys, 1);

    // The grid began at height zero, and these bounds put the polygons at the real level. Their x
    // and z are the world's already.
    dtNavMeshCreateParams description{.verts = polygons->verts,
                                      .vertCount = polygons->nverts,
                                      .polys = polygons->polys,
                                      .polyFlags = polygons->flags,
                                      .polyAreas = polygons->areas,
                                      .polyCount = polygons->npolys,
                                      .nvp = polygons->nvp,
                                      .bmin = {polygons->bmin[0], plan.level, polygons->bmin[2]},
                                      .bmax = {polygons->bmax[0], plan.level, polygons->bmax[2]},
                                      .cs = polygons->cs,
                                      .ch = polygons->ch,
                                      // Lets finding the polygon under a point visit only those near it.
                                      .buildBvTree = true};
    unsigned char* data = nullptr;
    int size = 0;
    // This also fails when no polygon is left, as when obstacles cover the whole ground.
    if (!dtCreateNavMeshData(&description, &data, &size)) return nullptr;

    const std::shared_ptr<dtNavMesh> mesh(dtAllocNavMesh(), dtFreeNavMesh);
    // With this flag the mesh frees the data itself, but it takes charge of it only if init
    // succeeds; otherwise the data must be freed here.
    if (dtStatusSucceed(mesh->init(data, size, DT_TILE_FREE_DATA))) return mesh;
    dtFree(data);
    return nullptr;
}

}  // namespace Engine
