#pragma once

#include <optional>

#include "Engine/Navigation/Pathfinder.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

/// Walkable ground, which NavMesh knows of while this is enabled. The ground is the level mesh of its
/// own object. Every other active mesh of its scene that stands on that level or passes through it is
/// an obstacle, whose whole footprint is cut out.
class NavMeshSurface : public Component {
public:
    static void Describe(Schema<NavMeshSurface>& schema);

    /// Bakes the meshes as they stand now; moving them afterwards changes nothing. A surface that has no
    /// ground yet when it starts does this by itself.
    void BuildNavMesh();

    /// None while nothing is walkable.
    const std::optional<Pathfinder>& GetPathfinder() const { return pathfinder; }

    float clearance = 0.2f;  // kept between a path and every edge
    float cellSize = 0.1f;
    float reach = 1;  // how far from the ground a path may be asked to begin or end

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;

    std::optional<Pathfinder> pathfinder;
};

}  // namespace Engine
