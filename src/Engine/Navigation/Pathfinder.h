#pragma once

#include <memory>
#include <optional>
#include <unordered_map>

#include "Engine/Navigation/NavMeshPath.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace Engine {

/// Answers questions about one baked floor. Game code asks through NavMesh, which knows them all.
class Pathfinder {
public:
    explicit Pathfinder(std::shared_ptr<const dtNavMesh> baked);

    std::optional<Vector3> NearestPoint(Vector3 position) const;
    std::optional<Vector3> ClosestEdge(Vector3 position) const;

    /// `reach` is how far from the floor each end may lie.
    NavMeshPath FindPath(Vector3 from, Vector3 to, float reach) const;

private:
    struct Place;

    std::optional<Place> Locate(Vector3 position) const;
    Place NearestReachable(const Place& start, const Place& goal) const;
    std::vector<Vector3> Corners(const Place& start, const Place& end) const;
    bool IsInSight(Vector3 from, Vector3 to) const;
    void DropNeedlessCorners(std::vector<Vector3>& corners) const;

    std::shared_ptr<const dtNavMesh> mesh;
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query;
    // The floor never changes once baked, so which polygons one can walk between is worked out once: the
    // same number for each polygon of a connected piece.
    std::unordered_map<unsigned, int> islands;
};

}  // namespace Engine
