/*
 * Checks the mapping between the flat picture and the depth of the scene, and what builds on it:
 * sprite order, canvases, the walkable mesh, and anchors that characters walk to. Height in the
 * picture becomes depth, so 12 units of y span 11 units of z, from -5.5 at y 0 to 5.5 at y 12.
 * Scenes are written as text and loaded by LoadFloor; tests then place objects through PlaneProj
 * or let a frame do it, and read back positions, orders or paths. Stand is a small component that
 * gives the anchor tests fields to fill.
 */
#include <map>
#include <set>

#include "Engine/Interface/GraphicRaycaster.h"
#include "Engine/Navigation/NavMesh.h"
#include "Engine/Rendering/Mesh.h"
#include "Scripts/Projection/NavmeshPoint.h"
#include "Scripts/Projection/PlaneAnchor.h"
#include "Scripts/Projection/PlaneProj.h"
#include "Scripts/Projection/PlaneProjHelper.h"
#include "Scripts/Projection/ProjectedNavmesh.h"
#include "Support/FloorTest.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

// A destination made for these tests, with one open list of points and one limited to two. It
// offers its first point whoever asks, so it does no choosing of its own.
class Stand : public Component, public ICharacterDestination {
public:
    static void Describe(Schema<Stand>& schema) {
        schema.Field("spots", &Stand::spots).Field("pair", &Stand::pair);
    }

    AnchorPointPtr GetNearestCharacterPoint(CharacterBehaviour&) override { return spots.First(); }
    // The qualified call reaches the base's version; without the qualifier this override would
    // call itself for ever.
    const std::string& Name() const override { return Component::Name(); }

    AnchorReference spots;
    AnchorReference pair{2};
};

ENGINE_REGISTER(Stand);

// A wall stands from the front edge almost to the back, and a fence cuts the right end off.
const std::string hall = R"(
- name: Ground
  ProjectedNavmesh: { vertices: [[-8, 0], [-8, 8], [2, 8], [2, 4], [10, 4], [10, 0]] }
  NavMeshSurface:
  NavmeshGround:
- { name: Wall, position: [-2, 0], ProjectedNavmesh: { vertices: [[0, -1], [1, -1], [1, 6], [0, 6]] } }
- { name: Fence, position: [7, 0], ProjectedNavmesh: { vertices: [[0, -1], [1, -1], [1, 6], [0, 6]] } }
- { name: Walker, position: [0, 1] }
)";

using ProjectionTest = FloorTest;

TEST_F(ProjectionTest, WhatIsLowerIsNearerAndDrawnLater) {
    LoadFloor(R"(
- { name: Front, layer: Projected, position: [1, 0], SpriteRenderer: }
- { name: Back, layer: Projected, position: [1, 12], active: false, SpriteRenderer: }
- { name: Backdrop, position: [0, 3], SpriteRenderer: { sortingOrder: -100 } }
- { name: Lamp, layer: Projected, position: [1, 9], SpriteRenderer: , PlaneAnchor: { OffsetAnchor: [0, -6] } }
)");
    // Depth is -5.5 + y * 11 / 12 and the order is -10 times the depth. The lamp is sorted by its
    // anchor at 9 - 6 = 3, which gives -2.75 and 27.5, cut to 27. Back is inactive and yet sorted,
    // while Backdrop, outside the Projected layer, keeps the order it was given.
    PlaneProj::Instance()->SetAllPositions();

    EXPECT_THAT(Get<Transform>("Front").Position(), IsAt(1, 0, -5.5f));
    EXPECT_THAT(Get<Transform>("Lamp").Position(), IsAt(1, 9, -2.75f));
    for (const auto& [name, order] :
         {std::pair{"Front", 55}, {"Back", -55}, {"Backdrop", -100}, {"Lamp", 27}})
        EXPECT_EQ(Get<SpriteRenderer>(name).SortingOrder(), order) << name;
}

// A copy is made where its template stands, and only then put in its place.
TEST_F(ProjectionTest, ACopyMovedAsItIsMadeIsSortedFromWhereItWasPut) {
    LoadFloor("");
    Write("Lamp.template.yaml", R"(
        SpriteRenderer:
        PlaneAnchor: { OffsetAnchor: [0, -6] }
        children: [{ name: Bulb, position: [0, 2], SpriteRenderer: , PlaneAnchor: { OffsetAnchor: [0, -8] } }])");
    const Ref<PlaneAnchor> lamp = Instantiate(*Resources::LoadTemplate("Lamp")->GetComponent<PlaneAnchor>());
    lamp->GetTransform().SetPosition({1, 9, 0});
    // The position is set after the copy is made, so sorting has to happen by the end of this
    // frame and not during the copying.
    Step();

    // Both parts come to the same depth: the lamp's anchor is at 9 - 6 = 3, and the bulb's at 9 +
    // 2 - 8 = 3.
    for (const Ref<PlaneAnchor>& part : lamp->GetGameObject().GetComponentsInChildren<PlaneAnchor>()) {
        EXPECT_NEAR(part->GetTransform().Position().z, -2.75f, 1e-4) << part->Name();
        EXPECT_EQ(part->GetSpriteRenderer()->SortingOrder(), 27) << part->Name();
    }
}

TEST_F(ProjectionTest, PlacesTheSpritesOfLaterLevelsWhetherTheFirstHadAnyOrNot) {
    LoadFloor("");
    // A first pass with no sprites to place must not keep later passes from finding the desks.
    PlaneProj::Instance()->SetAllPositions();
    for (int level = 0; level < 2; ++level) {
        LoadScene("- { name: Desk, layer: Projected, SpriteRenderer: }");
        PlaneProj::Instance()->SetAllPositions();
        EXPECT_EQ(Get<SpriteRenderer>("Desk").SortingOrder(), 55);
        DestroyImmediate(FindObject("Desk"));
    }
}

TEST_F(ProjectionTest, FloatingCanvasesLieJustInsideTheNearPlane) {
    // The parent for mood canvases stands at [5, 5] so that a position taken as local would show
    // up as an offset from the expected one.
    LoadFloor("- { name: Balloons, BalloonManager: }\n- { name: MoodBarCanvas, position: [5, 5] }");
    const Ref<Canvas> balloon = PlaneProjHelper::AddBalloonCanvas({1, 2, 3}, false);
    const Ref<Canvas> mood = PlaneProjHelper::AddMoodCanvas({1, 2, 3});
    const Ref<Canvas> text = PlaneProjHelper::AddTextVFXCanvas({1, 2, 3});
    Step();

    for (const Ref<Canvas>& canvas : {balloon, mood, text}) {
        // The z of 3 passed in is replaced, while x and y are kept.
        EXPECT_THAT(canvas->GetTransform().Position(), IsAt(1, 2, -33.9f));
        EXPECT_THAT(canvas->GetTransform().LossyScale() * 128.f, IsAt(1, 1, 128));
        // Of the three kinds, the balloon canvas is the one that takes pointer hits.
        EXPECT_EQ(static_cast<bool>(canvas->GetComponent<GraphicRaycaster>()), canvas == balloon);
    }
    EXPECT_EQ(mood->GetGameObject().Path(), "/MoodBarCanvas/Canvas");
}

TEST_F(ProjectionTest, PathsKeepToTheGroundAndGoRoundObstacles) {
    LoadFloor(hall);
    const PlaneProj& projection = *PlaneProj::Instance();
    // The straight way is barred by the wall, which spans x from -2 to -1 and reaches up to y 6.
    // The ground there goes up to 8, so the path has to climb through the gap between.
    const NavMeshPath path =
        NavMesh::CalculatePath(projection.ScreenToNavmesh({-5, 1}), projection.ScreenToNavmesh({6, 3.5f}));

    ASSERT_EQ(path.status, PathStatus::Complete);
    float farthest = 0;
    for (const Vector3& corner : path.corners) {
        // IsUnder takes points of the picture, so each corner is mapped back before it is tested.
        const Vector2 seen = projection.NavmeshToScreen(corner);
        EXPECT_TRUE(Get<ProjectedNavmesh>("Ground").IsUnder(seen));
        EXPECT_FALSE(Get<ProjectedNavmesh>("Wall").IsUnder(seen));
        farthest = std::max(farthest, seen.y);
    }
    // The path rounds the top of the wall at 6 and keeps some clearance from it, hence a little
    // more than 6.
    EXPECT_NEAR(farthest, 6.3f, 0.25f);
    EXPECT_TRUE(Get<ProjectedNavmesh>("Wall").IsUnder({-1.5f, 3}));
    // The point lies in the notch of the ground's outline, where x is above 2 and y above 4.
    EXPECT_FALSE(Get<ProjectedNavmesh>("Ground").IsUnder({5, 6}));
}

// Flat, an outline lies on the plane and faces one way throughout; extruded, it closes into a prism, each
// edge of which two faces share.
TEST_F(ProjectionTest, AnOutlineInEitherDirectionMakesAFloorOrAClosedPrism) {
    LoadFloor("");
    const struct {
        const char* vertices;
        float area;
    } outlines[] = {
        {"[[0, 0], [0, 1], [1, 1], [1, 0]]", 1},
        {"[[0, 0], [4, 0], [4, 1], [1, 1], [1, 3], [0, 3]]", 6},  // an L, counter-clockwise
        {"[[0, 0], [2, 0], [0, 2]]", 2},
    };
    for (const auto& [outline, area] : outlines) {
        SCOPED_TRACE(outline);
        // Doubled braces come out of fmt as single ones, and {0} puts the same outline into both
        // objects. The two differ in the NavMeshSurface, which Flat has and Solid lacks.
        LoadScene(fmt::format(R"(
- {{ name: Flat, position: [1, 2], ProjectedNavmesh: {{ vertices: {0} }}, NavMeshSurface: }}
- {{ name: Solid, position: [1, 2], ProjectedNavmesh: {{ vertices: {0} }} }}
)",
                              outline));
        const auto build = [](const char* name) -> const Mesh& {
            Get<ProjectedNavmesh>(name).GenerateNavMesh();
            return *Get<MeshHolder>(name).mesh;
        };
        const int corners = static_cast<int>(Get<ProjectedNavmesh>("Flat").vertices.size());
        // A simple polygon of n corners splits into n - 2 triangles, so the L with 6 corners gives
        // 4.
        const int triangles = corners - 2;

        const Mesh& flat = build("Flat");
        ASSERT_EQ(flat.vertices.size(), corners);
        ASSERT_EQ(flat.triangles.size(), 3 * triangles);
        const Transform& at = Get<Transform>("Flat");
        float covered = 0;
        std::set<bool> facings;
        for (std::size_t i = 0; i < flat.triangles.size(); i += 3) {
            const auto corner = [&](std::size_t k) {
                return at.TransformPoint(flat.vertices[flat.triangles[i + k]]);
            };
            // The y of the cross product is twice the triangle's area on the level plane, and its
            // sign tells which way the triangle faces. Summed areas alone would not reveal a
            // flipped triangle, so the signs are gathered too.
            const float up = glm::cross(corner(1) - corner(0), corner(2) - corner(0)).y;
            EXPECT_NEAR(corner(0).y, -6, 1e-5f);
            covered += std::abs(up) / 2;
            facings.insert(up > 0);
        }
        EXPECT_NEAR(covered, area * 11 / 12, 1e-4f);  // depth changes by 11 over the 12 of the picture
        EXPECT_EQ(facings.size(), 1);

        const Mesh& solid = build("Solid");
        ASSERT_EQ(solid.vertices.size(), 2 * corners);
        // Two caps of n - 2 triangles and two triangles for each of the n sides, three indices
        // apiece. For the L that is 6 * (6 + 4) = 60.
        ASSERT_EQ(solid.triangles.size(), 6 * (corners + triangles));
        std::map<std::pair<int, int>, int> edges;
        for (std::size_t i = 0; i < solid.triangles.size(); i += 3) {
            for (std::size_t k = 0; k < 3; ++k) {
                // Two neighbouring faces may run along an edge in opposite directions; sorting its
                // ends counts both under one key.
                const auto [from, to] = std::minmax(solid.triangles[i + k], solid.triangles[i + (k + 1) % 3]);
                ++edges[{from, to}];
            }
        }
        for (const auto& [edge, faces] : edges) EXPECT_EQ(faces, 2) << edge.first << "-" << edge.second;
        // The next outline uses the same names, and Get must not find the objects of this one.
        DestroyImmediate(FindObject("Flat"));
        DestroyImmediate(FindObject("Solid"));
    }
}

TEST_F(ProjectionTest, ABadOutlineIsNamedAndTheRestIsBuilt) {
    LoadFloor(hall + "- { name: Stick, ProjectedNavmesh: { vertices: [[0, 0], [1, 1]] } }");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("/Stick")));
    // An edge can be found only if a mesh was built from the other outlines in spite of the error.
    EXPECT_TRUE(NavMesh::ClosestEdge({}));
}

TEST_F(ProjectionTest, AnchorsChooseByTheWalkAndPassOverWhatIsCutOff) {
    LoadFloor(hall + R"(
- { name: Stand, Stand: { spots: [[9, 1], [-3, 1], [5, 1], [5, 1]], pair: [9, 1] } }
)");
    Transform& walker = Get<Transform>("Walker");
    PlaneProj::Instance()->SetPosition(walker);
    const Stand& stand = Get<Stand>("Stand");

    // By the walk, [9, 1] is out of reach behind the fence and [-3, 1] costs the detour over the
    // wall, so [5, 1] is nearest. Of its two equal entries the earlier one wins.
    EXPECT_EQ(stand.spots.NearestNavmeshPoint(walker), stand.spots[2]);
    EXPECT_EQ(stand.spots.FarthestNavmeshPoint(walker), stand.spots[1]);
    // In a straight line the wall doesn't count, and [-3, 1] is 3 away against 5. On a tie this
    // search takes the later entry, unlike the one by the walk, as the next check shows.
    EXPECT_EQ(stand.spots.NearestWorldPoint(walker.Position()), stand.spots[1]);
    EXPECT_EQ(stand.spots.NearestWorldPoint({5, 1, -4}), stand.spots[3]);
    // The index wraps round the four points: 5 modulo 4 is 1.
    EXPECT_EQ(stand.spots.Modulo(5), stand.spots[1]);
    // The only point of the pair lies beyond the fence, and a search with nothing in reach returns
    // null.
    EXPECT_FALSE(stand.pair.NearestNavmeshPoint(walker));
}

TEST_F(ProjectionTest, EachCopyOfATemplateHasPointsOfItsOwnWhichFollowIt) {
    LoadFloor("");
    Write("Stand.template.yaml", "{ position: [1, 6], Stand: { spots: { forward: [1, 0] } } }");
    const Ref<Stand> original = Resources::LoadTemplate("Stand")->GetComponent<Stand>();
    const Ref<Stand> still = Instantiate(*original);
    const Ref<Stand> moved = Instantiate(*original);
    // Taken before the move and read after it, so a point that held on to its coordinates, or to
    // those of the template, would fail.
    const AnchorPointPtr kept = moved->spots.First();

    moved->GetTransform().SetPosition({4, 0.25f, 0});
    Events().ratioChanged.Emit();
    EXPECT_THAT(kept->WorldPosition(), IsAt(4, 0, -5.5f));
    EXPECT_THAT(kept->WorldDirection(), IsAt(1, 0, 0));
    // In the picture a point lies 0.25 below its transform, so 6 becomes 5.75. For the moved copy
    // 0.25 becomes 0, which is depth -5.5.
    EXPECT_EQ(still->spots.ScreenPosition(), Vector2(1, 5.75f));

    still->spots.SetScreenOffset({1, 0});
    EXPECT_THAT(still->spots.First()->NavMeshPosition(), IsAt(2, -6, 0));
}

TEST_F(ProjectionTest, AFieldTakesNoMorePointsThanItAllows) {
    LoadFloor("- { name: Stand, Stand: { pair: [[0, 0], [1, 0], [2, 0]] } }");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("too many points")));

    Stand& stand = Get<Stand>("Stand");
    // Too many points leave the field empty instead of cut to two; otherwise the two additions
    // below would not both fit.
    EXPECT_FALSE(stand.pair.Modulo(1));
    const auto add = [&] { stand.pair.Add(stand, std::make_shared<AnchorPoint>()); };
    add();
    add();
    EXPECT_THAT(add, testing::ThrowsMessage<std::out_of_range>("No more than 2anchors allowed"));
}

TEST_F(ProjectionTest, ADestinationKeepsAPointAliveAndForgetsADestroyedComponent) {
    LoadFloor("- { name: Stand, Stand: }");
    auto bare = std::make_shared<NavmeshPoint>(Vector3(2, 99, 0), NavmeshPoint::SpaceParam::NavmeshSpace);
    // The height of 99 is ignored: depth 0 alone decides the y in the picture.
    EXPECT_EQ(bare->point->ScreenPosition(), Vector2(2, 5.75f));
    // The move leaves the reference as the point's owner, whereas the one to the stand below
    // merely watches a component that the scene owns.
    const DestinationRef point = std::move(bare);
    const DestinationRef stand = &Get<Stand>("Stand");
    EXPECT_EQ(point->Name(), "nav");
    EXPECT_FALSE(point.As<Stand>());
    EXPECT_TRUE(stand.As<Stand>());

    DestroyImmediate(FindObject("Stand"));
    Step();
    EXPECT_FALSE(stand);
    EXPECT_THROW(stand->Name(), EmptyRefError);
}

}  // namespace
