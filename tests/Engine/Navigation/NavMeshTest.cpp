/*
 * Lays out floors and obstacles as flat meshes, builds the walkable area from them, and asks
 * NavMesh for paths, nearest points and edges. Obstacles have to be added before AddFloor, because
 * that builds the surface at once from what is there. Walkable ground ends 0.2 short of floor
 * edges and obstacles, which is where expected numbers such as 3.8, 4.2 and 5.3 come from.
 */
#include "Engine/Core/Random.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Navigation/NavMeshSurface.h"
#include "Engine/Rendering/Mesh.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

constexpr float level = -6;

Vector3 At(float x, float z) {
    return {x, level, z};
}

MATCHER_P(IsNear, point, "") {
    // The height must match exactly, while the point may lie a little off sideways.
    return arg.y == level && glm::distance(arg, point) < 0.16f;
}

class Navigation : public EngineTest {
protected:
    /// A level rectangle; or, given a thickness, its top and bottom on either side of the floor.
    static GameObject& AddSlab(Vector2 min, Vector2 max, float thickness = 0) {
        auto mesh = std::make_shared<Mesh>();
        // Vertices 0 to 3 are the top and 4 to 7 the bottom. Without a thickness both lie at the
        // same height, and no triangle uses the second four.
        for (const float y : {thickness / 2, -thickness / 2}) {
            mesh->vertices.insert(
                mesh->vertices.end(),
                {{min.x, y, min.y}, {min.x, y, max.y}, {max.x, y, max.y}, {max.x, y, min.y}});
        }
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        // The underside is wound the opposite way to the top, so that it faces down.
        if (thickness > 0) mesh->triangles.insert(mesh->triangles.end(), {4, 6, 5, 4, 7, 6});
        GameObject& slab = GameObject::Create("Slab");
        slab.GetTransform().SetPosition(At(0, 0));
        slab.AddComponent<MeshHolder>().mesh = mesh;
        return slab;
    }

    static GameObject& AddObstacle(Vector2 min, Vector2 max) { return AddSlab(min, max, 0.5f); }

    static NavMeshSurface& AddFloor(Vector2 min = {-15, -5.5f}, Vector2 max = {15, 5.5f}) {
        auto& surface = AddSlab(min, max).AddComponent<NavMeshSurface>();
        surface.BuildNavMesh();
        return surface;
    }
};

TEST_F(Navigation, APathGoesRoundTheNearerEndOfAnObstacleUntilThatIsGone) {
    GameObject& desk = AddObstacle({-1, -2}, {1, 3});
    NavMeshSurface& floor = AddFloor();
    const NavMeshPath path = NavMesh::CalculatePath(At(-5, 0), At(5, 0));
    EXPECT_EQ(path.status, PathStatus::Complete);
    // The nearer end is at z = -2. With the margin the path turns at (-1.2, -2.2) and (1.2, -2.2):
    // two slanted legs of 3.8 by 2.2 and 2.4 between them, about 11.2. The other end would take
    // about 12.3, outside the tolerance.
    EXPECT_NEAR(PathLength(path.corners), 2 * std::hypot(3.8f, 2.2f) + 2.4f, 0.25f);
    EXPECT_EQ(path.corners.front(), At(-5, 0));
    EXPECT_EQ(path.corners.back(), At(5, 0));

    desk.SetActive(false);
    floor.BuildNavMesh();
    EXPECT_THAT(NavMesh::CalculatePath(At(-5, 0), At(5, 0)).corners,
                testing::ElementsAre(At(-5, 0), At(5, 0)));
}

TEST_F(Navigation, PathsAcrossAFurnishedFloorNeverCutThroughAndHardlyStray) {
    std::vector<Rect> desks;
    for (const Vector2& corner :
         {Vector2(-11, -3), {-9, 2}, {-4, -1}, {1, 2.5f}, {2, -4}, {8, 0}, {11, -3.5f}}) {
        desks.push_back({corner.x, corner.y, 3, 1.2f});
        AddObstacle(corner, corner + Vector2(3, 1.2f));
    }
    AddFloor();

    // The fixed seed gives the same 200 walks on each run.
    RandomGenerator random(1);
    const auto anywhere = [&] {
        // A random point may fall on a desk, so it is moved to walkable ground. The desks are 1.2
        // deep, so with the margin that is at most 0.8 away, well within 2, and the result is not
        // empty.
        return *NavMesh::NearestPoint(At(random.Range(-15.f, 15.f), random.Range(-5.f, 5.f)), 2);
    };
    for (int walk = 0; walk < 200; ++walk) {
        const Vector3 from = anywhere(), to = anywhere();
        const NavMeshPath path = NavMesh::CalculatePath(from, to);
        ASSERT_EQ(path.status, PathStatus::Complete);
        EXPECT_LT(PathLength(path.corners), glm::distance(from, to) + 3.5f);
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            ASSERT_NE(path.corners[i - 1], path.corners[i]);
            // The samples start at a leg's first corner and stop just short of its second, which
            // is the next leg's first.
            for (int step = 0; step < 50; ++step) {
                const Vector3 point = glm::mix(path.corners[i - 1], path.corners[i], step / 50.f);
                for (const Rect& desk : desks) ASSERT_FALSE(desk.Contains({point.x, point.z}));
            }
        }
    }
}

TEST_F(Navigation, AGoalBehindAWallGivesAPartialPathAndOneOutOfReachNone) {
    // The wall is only 0.02 thick, but it reaches beyond the floor on both sides, so there is no
    // way round it.
    AddObstacle({4, -9}, {4.02f, 9});
    AddFloor();
    const NavMeshPath path = NavMesh::CalculatePath(At(0, 1), At(9, 1));
    EXPECT_EQ(path.status, PathStatus::Partial);
    EXPECT_THAT(path.corners.back(), IsNear(At(3.8f, 1)));

    // A goal 0.7 from walkable ground is replaced by the nearest point there, but one 2.7 away
    // gives no path, whether it is the goal or the start.
    EXPECT_THAT(NavMesh::CalculatePath(At(0, 0), At(0, 6)).corners.back(), IsNear(At(0, 5.3f)));
    EXPECT_FALSE(NavMesh::CalculatePath(At(0, 0), At(0, 8)).IsValid());
    EXPECT_FALSE(NavMesh::CalculatePath(At(0, 8), At(0, 0)).IsValid());
    EXPECT_EQ(NavMesh::CalculatePath(At(1, 1), At(1, 1)).corners.size(), 1);
}

TEST_F(Navigation, NothingIsWalkableOnOrInsideAnObstacle) {
    AddObstacle({-4, -3}, {4, 3});
    AddFloor();
    // From the middle, the nearest walkable point is 3.2 away, just past the obstacle's long side,
    // so a reach of 2.9 finds nothing.
    EXPECT_FALSE(NavMesh::NearestPoint(At(0, 0), 2.9f));
    EXPECT_THAT(NavMesh::NearestPoint(At(0, 1), 3).value(), IsNear(At(0, 3.2f)));
    EXPECT_EQ(NavMesh::NearestPoint(At(9, 1), 0.1f), At(9, 1));

    EXPECT_THAT(NavMesh::ClosestEdge(At(0, 1)).value(), IsNear(At(0, 3.2f)));
    EXPECT_THAT(NavMesh::ClosestEdge(At(6, 0)).value(), IsNear(At(4.2f, 0)));
    EXPECT_THAT(NavMesh::ClosestEdge(At(40, 0)).value(), IsNear(At(14.8f, 0)));
}

TEST_F(Navigation, OnlyMeshesOfItsOwnSceneAndLevelAreObstacles) {
    // Both obstacles would cover the origin, but one is lifted 6 units above the floor and the
    // other is moved to another scene before the floor is built.
    AddObstacle({-1, -1}, {1, 1}).GetTransform().SetPosition({0, 0, 0});
    Scenes::MoveTo(Scenes::CreateEmpty("Elsewhere"), AddObstacle({-1, -1}, {1, 1}));
    AddFloor();
    EXPECT_TRUE(NavMesh::NearestPoint(At(0, 0), 0.1f));
}

TEST_F(Navigation, EachSurfaceCountsWhileItIsEnabled) {
    NavMeshSurface& near = AddFloor({0, 0}, {4, 4});
    NavMeshSurface& far = AddFloor({40, 0}, {44, 4});
    const auto walkable = [](float x) {
        return NavMesh::CalculatePath(At(x + 1, 1), At(x + 3, 3)).IsValid();
    };
    EXPECT_TRUE(walkable(0) && walkable(40));
    near.SetEnabled(false);
    EXPECT_TRUE(!walkable(0) && walkable(40));
    // Nothing is built again here, so the surface has to keep its walkable area while it is
    // disabled.
    near.SetEnabled(true);
    DestroyImmediate(far);
    EXPECT_TRUE(walkable(0) && !walkable(40));
}

TEST_F(Navigation, DegenerateGroundIsNotWalkable) {
    const float nan = std::nanf("");
    // These have no area, are narrower than the margins on their two sides, are not a number, or
    // are enormous. Building them must neither fail nor leave anything walkable.
    for (const Vector2& size : {Vector2(0, 0), {5, 0}, {0.1f, 0.1f}, {nan, 5}, {1e30f, 1e30f}, {1e5f, 1}}) {
        AddFloor({0, 0}, size);
    }
    GameObject::Create("Bare").AddComponent<NavMeshSurface>();
    Step();
    EXPECT_FALSE(NavMesh::ClosestEdge(At(0, 0)));

    AddFloor();
    EXPECT_FALSE(NavMesh::CalculatePath(At(0, 0), At(nan, 0)).IsValid());
}

}  // namespace
}  // namespace Engine
