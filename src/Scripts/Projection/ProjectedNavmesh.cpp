/*
 * Turns outlines drawn over the picture into meshes on the navigation plane, and has the ground
 * rebuilt from them. An outline is cut into triangles by index, its corners are projected through
 * PlaneProj, and the result goes to the object's MeshHolder. When locationLayoutModified is
 * raised, the ground regenerates the outlines of its own scene and then builds its NavMeshSurface.
 * IsUnder tests the flat outline alone, so it needs no mesh.
 */
#include "Scripts/Projection/ProjectedNavmesh.h"

#include <stdexcept>

#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Rendering/Mesh.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Framework/Maths/Polygon.h"
#include "Scripts/Projection/PlaneProj.h"

namespace {

/// Turns the triangles of an outline into those of a prism: each top one followed by the bottom one
/// beneath it, wound the other way, then the sides. The bottom's corners come after the top's, in the
/// same order.
std::vector<int> PrismTriangles(const std::vector<int>& top, int corners) {
    std::vector<int> triangles;
    // For a square, two top triangles make 6 indices, so the prism takes 2 * 6 + 6 * 4 = 36.
    triangles.reserve(2 * top.size() + 6 * static_cast<std::size_t>(corners));
    for (std::size_t i = 0; i < top.size(); i += 3) {
        const int a = top[i];
        const int c = top[i + 1];
        const int b = top[i + 2];
        triangles.insert(triangles.end(), {a, c, b, corners + a, corners + b, corners + c});
    }
    for (int own = 0; own < corners; ++own) {
        // The last side wraps round to corner 0: with 4 corners, own = 3 gives next = 0 and the
        // triangles 3, 0, 4 and 3, 4, 7.
        const int next = (own + 1) % corners;
        triangles.insert(triangles.end(), {own, next, corners + next, own, corners + next, corners + own});
    }
    return triangles;
}

}  // namespace

ENGINE_REGISTER(ProjectedNavmesh);
ENGINE_REGISTER(NavmeshGround);
ENGINE_REGISTER(NavigationGround);

void ProjectedNavmesh::Describe(Schema<ProjectedNavmesh>& schema) {
    schema.Field("vertices", &ProjectedNavmesh::vertices).Field("height", &ProjectedNavmesh::height);
}

void ProjectedNavmesh::GenerateNavMesh() {
    const auto mesh = std::make_shared<Mesh>();
    // The holder gets the new mesh before the early returns, so these leave it empty rather than
    // with an old shape.
    Kvo::EnsureExists<MeshHolder>(GetGameObject()).mesh = mesh;
    const Ref<PlaneProj> projection = PlaneProj::Instance();
    if (!projection) return;
    mesh->triangles = Triangulate();
    if (mesh->triangles.empty()) return;

    const Transform& transform = GetTransform();
    const auto addCorners = [&](float abovePlane) {
        for (const Vector2& vertex : vertices) {
            // The corner goes to world space, onto the plane, and back, since the mesh is kept in
            // the object's own space.
            const Vector3 onPlane = projection->ScreenToNavmesh(transform.TransformPoint({vertex, 0}));
            mesh->vertices.push_back(transform.InverseTransformPoint(onPlane + Axis::up * abovePlane));
        }
    };
    if (GetComponent<NavMeshSurface>()) return addCorners(0);
    // The top goes in first, as PrismTriangles counts the bottom's corners from vertices.size()
    // on. A height of 0.5 puts the two 0.25 above and below the plane.
    addCorners(height / 2);
    addCorners(-height / 2);
    mesh->triangles = PrismTriangles(mesh->triangles, static_cast<int>(vertices.size()));
}

// Counts the edges that a ray towards greater x crosses: an odd number means inside. An empty
// outline contains nothing.
bool ProjectedNavmesh::IsUnder(Vector2 point) const {
    const Vector2 local = GetTransform().InverseTransformPoint({point, 0});
    bool inside = false;
    for (std::size_t i = 0; i < vertices.size(); ++i) {
        const Vector2 from = vertices[i];
        const Vector2 to = vertices[(i + 1) % vertices.size()];
        // Skips edges that lie wholly above or below the point. Level ones go too, so the division
        // below is never by zero. An edge from (2, 0) to (4, 2) is crossed at x = 3 for y = 1.
        if ((from.y > local.y) == (to.y > local.y)) continue;
        if (local.x < glm::mix(from.x, to.x, (local.y - from.y) / (to.y - from.y))) inside = !inside;
    }
    return inside;
}

void ProjectedNavmesh::SanityCheck() {
    // The indices are dropped: the call is made for the errors it logs.
    Triangulate();
}

std::vector<int> ProjectedNavmesh::Triangulate() const {
    std::vector<int> indices;
    try {
        for (Kvo::Triangle& triangle : Kvo::Polygon(vertices).Triangulate()) {
            if (!triangle.SetIndices(vertices)) Log::Error("Not all points were found");
            // B and C change places, which reverses the winding that the polygon gave.
            indices.insert(indices.end(), {triangle.A, triangle.C, triangle.B});
        }
    } catch (const std::out_of_range&) {
        Log::Error("The outline of {} needs three points or more, and must not cross itself",
                   GetGameObject().Path());
    }
    return indices;
}

void NavmeshGround::InGameRegenerateProjectionsAndBuildNavmesh() {
    Kvo::ForEach<ProjectedNavmesh>::Do([this](ProjectedNavmesh& outline) {
        // Other scenes may be loaded at the same time, and their outlines are left alone.
        if (&outline.GetGameObject().GetScene() == &GetGameObject().GetScene()) outline.GenerateNavMesh();
    });
    // Comes last, so that the surface is built after the meshes are renewed. It has to sit on this
    // same object.
    GetComponent<NavMeshSurface>()->BuildNavMesh();
}

void NavmeshGround::Awake() {
    auto events = Kvo::GameEventSystem::Context(this);
    events->locationLayoutModified.AddListener(this,
                                               &NavmeshGround::InGameRegenerateProjectionsAndBuildNavmesh);
}

void NavmeshGround::OnDestroy() {
    Kvo::GameEventSystem::UnregisterFromAllEvents(this);
}
