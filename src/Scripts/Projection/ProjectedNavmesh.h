#pragma once

#include <vector>

#include "Framework/Core/KvoMono.h"

/// An outline drawn over the picture, and the mesh that stands for it on the navigation plane: flat ground
/// beside a NavMeshSurface, and anywhere else a prism that people walk round.
class ProjectedNavmesh : public Kvo::KvoMono {
public:
    static void Describe(Schema<ProjectedNavmesh>& schema);

    /// Gives the mesh to the object's MeshHolder, which is added if need be. An outline that can't be cut
    /// into triangles is logged, and gives an empty one.
    void GenerateNavMesh();

    /// Whether a point of the picture lies inside the outline.
    bool IsUnder(Vector2 point) const;

    void SanityCheck() override;

    std::vector<Vector2> vertices;  // local to the object, in either direction
    float height = 0.5f;            // of the prism

private:
    /// Three indices of `vertices` to a triangle, which faces up.
    std::vector<int> Triangulate() const;
};

/// Rebuilds the outlines of its scene, and the NavMeshSurface beside it, whenever the layout changes.
class NavmeshGround : public Component {
public:
    void InGameRegenerateProjectionsAndBuildNavmesh();

private:
    void Awake() override;
    void OnDestroy() override;
};

/// Marks the root object that carries a location's walkable ground, so that a scene which lays locations
/// side by side can take their grounds away.
class NavigationGround : public Component {};
