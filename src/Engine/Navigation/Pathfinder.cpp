/*
 * Finds points, edges and paths on one baked floor with Detour. Locate first ties a position to a
 * polygon; FindPath then swaps a goal that is cut off for the nearest reachable place, and Corners
 * searches a corridor of polygons and pulls it into a line of corners, which DropNeedlessCorners
 * shortens. The searches share `query` and write to its nodes even from const methods, so two
 * threads must not use one Pathfinder at once.
 */
#include "Engine/Navigation/Pathfinder.h"

#include <algorithm>
#include <vector>

#include <recastnavigation/DetourNavMeshQuery.h>

namespace Engine {
namespace {

constexpr int mostPolygons = 2048;  // that one search visits
constexpr float anyDistance = 1e4f;
constexpr float hair = 1e-3f;

const dtQueryFilter everywhere;

/// Numbers each polygon after the connected piece of floor that it belongs to.
std::unordered_map<unsigned, int> FindIslands(const dtNavMesh& mesh) {
    std::unordered_map<dtPolyRef, int> islands;
    int island = 0;
    for (int i = 0; i < mesh.getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh.getTile(i);
        if (!tile || !tile->header) continue;
        for (int j = 0; j < tile->header->polyCount; ++j) {
            const dtPolyRef first = mesh.getPolyRefBase(tile) | static_cast<dtPolyRef>(j);
            // Already reached from an earlier polygon, so its whole piece has a number.
            if (!islands.try_emplace(first, island).second) continue;
            for (std::vector<dtPolyRef> open{first}; !open.empty();) {
                const dtMeshTile* at = nullptr;
                const dtPoly* poly = nullptr;
                const dtPolyRef ref = open.back();
                open.pop_back();
                if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &at, &poly))) continue;
                for (unsigned link = poly->firstLink; link != DT_NULL_LINK; link = at->links[link].next) {
                    const dtPolyRef next = at->links[link].ref;
                    // Numbered when pushed, not when popped, so a polygon enters the list once,
                    // however many neighbours lead to it.
                    if (next && islands.try_emplace(next, island).second) open.push_back(next);
                }
            }
            ++island;
        }
    }
    return islands;
}

}  // namespace

struct Pathfinder::Place {
    dtPolyRef polygon = 0;
    Vector3 point;
};

Pathfinder::Pathfinder(std::shared_ptr<const dtNavMesh> baked)
    : mesh(std::move(baked)), query(dtAllocNavMeshQuery(), dtFreeNavMeshQuery) {
    // The query keeps a bare pointer to the mesh. `mesh` is declared before `query` and so is
    // destroyed after it.
    query->init(mesh.get(), mostPolygons);
    islands = FindIslands(*mesh);
}

std::optional<Vector3> Pathfinder::NearestPoint(Vector3 position) const {
    const auto place = Locate(position);
    return place ? std::optional(place->point) : std::nullopt;
}

std::optional<Vector3> Pathfinder::ClosestEdge(Vector3 position) const {
    const auto place = Locate(position);
    if (!place) return std::nullopt;
    float distance = 0;
    Vector3 edge = place->point;
    Vector3 normal;
    query->findDistanceToWall(place->polygon, &place->point.x, anyDistance, &everywhere, &distance, &edge.x,
                              &normal.x);
    return edge;
}

NavMeshPath Pathfinder::FindPath(Vector3 from, Vector3 to, float reach) const {
    const auto start = Locate(from);
    const auto goal = Locate(to);
    if (!start || !goal || glm::distance(from, start->point) > reach ||
        glm::distance(to, goal->point) > reach) {
        return {};
    }

    const Place end = NearestReachable(*start, *goal);

    // The search only estimates lengths, and now and then takes the long way round from one of the ends.
    std::vector<Vector3> there = Corners(*start, end);
    std::vector<Vector3> back = Corners(end, *start);
    std::ranges::reverse(back);
    if (there.empty() || back.empty()) return {};
    // A substitute end lies on another polygon than the goal, which is how a partial path is told
    // apart.
    return {end.polygon == goal->polygon ? PathStatus::Complete : PathStatus::Partial,
            std::move(PathLength(back) < PathLength(there) ? back : there)};
}

Pathfinder::Place Pathfinder::NearestReachable(const Place& start, const Place& goal) const {
    // The same number means that one can walk from one to the other, which spares the flood below.
    if (islands.at(start.polygon) == islands.at(goal.polygon)) return goal;
    std::vector<dtPolyRef> island(mostPolygons);
    int count = 0;
    query->findPolysAroundCircle(start.polygon, &start.point.x, anyDistance, &everywhere, island.data(),
                                 nullptr, nullptr, &count, mostPolygons);
    island.resize(count);
    if (std::ranges::find(island, goal.polygon) != island.end()) return goal;

    // Beginning with `start` means that the result is never farther from the goal than the start
    // is.
    Place nearest = start;
    for (const dtPolyRef polygon : island) {
        Place place{polygon};
        query->closestPointOnPolyBoundary(polygon, &goal.point.x, &place.point.x);
        if (glm::distance(place.point, goal.point) < glm::distance(nearest.point, goal.point))
            nearest = place;
    }
    return nearest;
}

std::vector<Vector3> Pathfinder::Corners(const Place& start, const Place& end) const {
    std::vector<dtPolyRef> corridor(mostPolygons);
    int polygons = 0;
    query->findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &everywhere, corridor.data(),
                    &polygons, mostPolygons);

    // The two extra places keep corners[0] valid even when no corridor was found. The count is
    // then 0, and FindPath reports the empty list as an invalid path.
    std::vector<Vector3> corners(polygons + 2);
    int count = 0;
    query->findStraightPath(&start.point.x, &end.point.x, corridor.data(), polygons, &corners[0].x, nullptr,
                            nullptr, &count, polygons + 2);
    corners.resize(count);
    DropNeedlessCorners(corners);
    return corners;
}

std::optional<Pathfinder::Place> Pathfinder::Locate(Vector3 position) const {
    // Nearly every question is about a point on the floor or just off it, which few polygons are near.
    for (const float range : {0.5f, anyDistance}) {
        Place place;
        const Vector3 extents(range);
        query->findNearestPoly(&position.x, &extents.x, &everywhere, &place.polygon, &place.point.x);
        // The search covers a box, whose corners reach beyond the range. At 0.5, a hit 0.45 away
        // along both x and z is 0.64 off, while a polygon 0.55 away along x alone would have been
        // missed; the wide search then decides.
        if (place.polygon && glm::distance(position, place.point) <= range) return place;
    }
    return std::nullopt;
}

bool Pathfinder::IsInSight(Vector3 from, Vector3 to) const {
    // Corners lie where polygons meet: step off them, into the polygons that the line really crosses.
    const Vector3 step = Normalized(to - from) * hair;
    const auto start = Locate(from + step);
    // The end is drawn back too, so that a corner touching a wall does not count as blocked.
    const Vector3 end = to - step;
    // Detour sets t to the share of the line covered when it meets a wall, such as 0.4, and to a
    // huge value if it meets none.
    dtRaycastHit hit{};
    return start &&
           dtStatusSucceed(query->raycast(start->polygon, &start->point.x, &end.x, &everywhere, 0, &hit)) &&
           hit.t >= 1;
}

/// A corridor may bend round a point where polygons meet in the middle of open floor.
void Pathfinder::DropNeedlessCorners(std::vector<Vector3>& corners) const {
    for (std::size_t i = 0; i + 2 < corners.size(); ++i) {
        // Tries the last corner first and comes nearer until one is in sight. From A in A, B, C,
        // D, if D is hidden but C is not, B goes and the loop moves on to C. The very next corner
        // needs no test, as the corridor already leads there.
        std::size_t farthest = corners.size() - 1;
        while (farthest > i + 1 && !IsInSight(corners[i], corners[farthest])) --farthest;
        corners.erase(corners.begin() + i + 1, corners.begin() + farthest);
    }
}

}  // namespace Engine
