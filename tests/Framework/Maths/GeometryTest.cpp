/*
 * Checks geometry in two and three dimensions against results worked out by hand, from polygons
 * and planes to spheres, lines and curves. The tests share no state. Coordinates are mostly small
 * whole numbers, so many results are compared exactly, with a tolerance where roots, rotations or
 * difference quotients round. Degenerate input is covered too: some calls throw, others answer
 * with a type or a false result.
 */
#include "Framework/Maths/CatmullRom.h"
#include "Framework/Maths/CircleLines.h"
#include "Framework/Maths/CubicSpline.h"
#include "Framework/Maths/Intersections.h"
#include "Framework/Maths/LineIntersections.h"
#include "Framework/Maths/Polygon.h"
#include "Support/IsAt.h"

namespace Kvo {
namespace {

using Points = std::vector<Vector2>;

TEST(Polygon, KnowsItsAreaItsMiddleAndWhatIsInside) {
    // With y pointing up these corners run clockwise and the signed area is positive. Orienting
    // them turns the sign negative, while the centroid must stay where it is.
    Polygon square({{-3, 2}, {-1, 2}, {-1, 0}, {-3, 0}});
    EXPECT_EQ(square.SignedPolygonArea(), 4);
    EXPECT_EQ(square.FindCentroid(), Vector2(-2, 1));
    square.OrientPolygonClockwise();
    EXPECT_EQ(square.SignedPolygonArea(), -4);
    EXPECT_EQ(square.FindCentroid(), Vector2(-2, 1));
    EXPECT_TRUE(square.PolygonIsConvex());
    EXPECT_TRUE(square.PointInPolygon({-2, 1}));
    EXPECT_FALSE(square.PointInPolygon({2, 1}));
    EXPECT_THROW(Polygon().FindCentroid(), std::out_of_range);

    const Points pentagon = {{0, 0}, {0, 2}, {2, 3}, {4, 2}, {4, 0}};
    const std::vector<Triangle> triangles = Polygon(pentagon).Triangulate();
    ASSERT_EQ(triangles.size(), 3);
    EXPECT_THAT(triangles[0].Points, testing::ElementsAre(pentagon[4], pentagon[3], pentagon[2]));
    // (9, 9) is not a corner of the pentagon, so the lookup as a whole fails, yet B still holds
    // the index of the corner that was found.
    Triangle corner(pentagon[0], pentagon[1], {9, 9});
    EXPECT_FALSE(corner.SetIndices(pentagon));
    EXPECT_EQ(corner.B, 1);
}

// Outlines drawn on a grid have corners that lie exactly on a possible cut. A straight corner may be cut off
// as a flat triangle, which covers nothing.
TEST(Polygon, TrianglesCoverAConcaveOutlineExactlyWhereverItBeginsAndWhicheverWayItRuns) {
    // In the first shape the cut from (2, 0) to (0, 2) runs exactly through (1, 1). In the next
    // two the cut from (0, 0) to (4, 0) meets (2, 0). The last has a straight corner at (2, 0), on
    // its bottom edge.
    const Points shapes[] = {
        {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}},
        {{0, 0}, {2, -2}, {4, 0}, {4, 2}, {2, 0}, {0, 2}},
        {{0, 0}, {2, 2}, {4, 0}, {4, -2}, {2, 0}, {0, -2}},
        {{0, 0},
         {2, 0},
         {5, 0},
         {5, 3},
         {4, 3},
         {4, 1},
         {3, 1},
         {3, 3},
         {2, 3},
         {2, 1},
         {1, 1},
         {1, 3},
         {0, 3}},
    };
    for (const Points& shape : shapes) {
        Polygon outline(shape);
        EXPECT_FALSE(outline.PolygonIsConvex());
        // Each turn starts the outline one corner later. After Count turns it is reversed, so the
        // second half tries every start in the other direction: 12 turns for six corners.
        for (int turn = 0; turn < 2 * outline.Count(); ++turn) {
            std::ranges::rotate(outline.Points, outline.Points.begin() + 1);
            if (turn == outline.Count()) std::ranges::reverse(outline.Points);
            float area = 0;
            for (Triangle& triangle : outline.Triangulate()) {
                area += triangle.PolygonArea();
                // The centroid of a flat triangle can lie on the outline itself, so only triangles
                // with an area are asked.
                if (triangle.PolygonArea() > 0) EXPECT_TRUE(outline.PointInPolygon(triangle.FindCentroid()));
                ASSERT_TRUE(triangle.SetIndices(outline.Points));
                EXPECT_EQ(outline.Points[triangle.C], triangle.Points[2]);
            }
            EXPECT_EQ(area, outline.PolygonArea());
        }
    }
}

TEST(Polygon, FindsTheSmallestRectangleAroundIt) {
    const Points box = {{0, 0}, {0, 2}, {4, 2}, {4, 0}};
    Polygon outline(box);
    EXPECT_THAT(outline.FindSmallestBoundingRectangle(), testing::ElementsAreArray(box));
    EXPECT_EQ(outline.BestArea, 8);

    // The first triangle lies best on its long side, 6 by 1. The third outline is a rectangle at
    // 45 degrees with a straight corner on one side: sqrt(2) * 3 * sqrt(2) = 6.
    const std::pair<Points, float> cases[] = {
        {{{0, 0}, {1, 1}, {6, 0}}, 6},
        {{{0, 0}, {0, 3}, {4, 0}}, 12},
        {{{0, 0}, {-1, 1}, {0.5f, 2.5f}, {2, 4}, {3, 3}}, 6},
        {{{0, 1}, {1, 2}, {5, 2}, {6, 1}, {5, 0}, {1, 0}}, 12},
        {{{0, 0}, {0, 0.02f}, {0.04f, 0.02f}, {0.04f, 0}}, 0.0008f},
    };
    for (const auto& [points, area] : cases) {
        const auto corners = Polygon(points).FindSmallestBoundingRectangle();
        EXPECT_NEAR(Polygon({corners.begin(), corners.end()}).PolygonArea(), area, area * 1e-3f);
    }
}

TEST(Plane, ProjectsAndMeetsOtherPlanes) {
    // The normal comes first and need not have unit length; this is the plane y = 2. Mirroring y =
    // 5 gives 2 - (5 - 2) = -1.
    const Plane floor({0, -3, 0}, {0, 2, 0});
    EXPECT_THAT(floor.SymetricPoint({1, 5, 1}), IsAt(1, -1, 1));
    EXPECT_THAT(glm::cross(floor.tangent2, floor.tangent1), IsAt(0, -1, 0));
    Plane wall(Axis::right, {});
    EXPECT_THAT(wall.ProjectedVector({3, 4, 5}), IsAt(0, 4, 5));
    EXPECT_THROW(Plane({0, 0, 0}, {1, 0, 0}, {2, 0, 0}), std::invalid_argument);

    using Type = PlanePlaneIntersection::Type;
    const PlanePlaneIntersection edge(floor, Plane({1, 1, 0}, {5, 0, 0}));
    EXPECT_THAT(edge.O, IsAt(3, 2, 0));
    EXPECT_THAT(edge.D, IsAt(0, 0, 1));
    // Parallel planes count as one when the gap is tiny: 0.0001 does, 0.01 does not.
    EXPECT_EQ(PlanePlaneIntersection(floor, Plane(Axis::up, {0, 2.0001f, 0})).type, Type::Plane);
    EXPECT_EQ(PlanePlaneIntersection(floor, Plane(Axis::up, {0, 2.01f, 0})).type, Type::None);
}

TEST(Intersections, OfSpheresAndLines) {
    const Plane floor(Axis::up, {});
    EXPECT_EQ(PlaneSphereIntersection(floor, {0, -1, 0}, 1).type, PlaneSphereIntersection::eType::Point);
    EXPECT_FLOAT_EQ(PlaneSphereIntersection(floor, {0, -0.5f, 0}, 1).circleRadius, std::sqrt(0.75f));
    // The circle has radius sqrt(25 - 9) = 4.
    EXPECT_THAT(PlaneSphereIntersection(floor, {0, -3, 0}, 5).ProjectOnCircle({9, 9, 0}), IsAt(4, 0, 0));

    const LineSphereIntersection line({}, {2, 0, 0}, {5, 0, 0}, 1);
    EXPECT_THAT(line.I0, IsAt(4, 0, 0));
    // t counts in lengths of the given direction: the far hit at x = 6 is 3 * 2.
    EXPECT_EQ(line.t1, 3);
    EXPECT_EQ(LineSphereIntersection({}, Axis::right, {5, 1, 0}, 1).type,
              LineSphereIntersection::eType::OnePoint);

    EXPECT_THAT(RaySphereIntersection({}, Axis::right, {5, 0, 0}, 1).I, IsAt(4, 0, 0));
    EXPECT_THAT(RaySphereIntersection({}, Axis::right, {1, 0, 0}, 2).I, IsAt(3, 0, 0));
    EXPECT_EQ(RaySphereIntersection({}, Axis::right, {-5, 0, 0}, 1).type,
              RaySphereIntersection::eType::Behind);

    DistanceBetween2Lines lines{{0, 0, 0}, {4, 0, 0}, {1, 3, 1}, {1, 3, 2}};
    // The distance is between the endless lines. They are nearest at (1, 0, 0), within A, and at
    // (1, 3, 0), which lies before the start of B at z = 1.
    EXPECT_EQ(lines.ComputeDistance(), 3);
    EXPECT_TRUE(lines.OnA());
    EXPECT_FALSE(lines.OnB());
}

TEST(Intersections, OfLinesSegmentsAndRaysAhead) {
    EXPECT_EQ(FindInterSection({0, 2}, {1, 0}, {1, 0}, {0, 1}), Vector2(1, 2));
    EXPECT_FALSE(FindInterSection({0, 0}, {1, 1}, {1, 0}, {2, 2}));
    EXPECT_EQ(LineSegmentsIntersect({0, 0}, {2, 0}, {1, -1}, {1, 1}).intersection, Vector2(1, 0));
    const SegmentCrossing beyond = LineSegmentsIntersect({0, 0}, {1, 0}, {2, -1}, {2, 1});
    EXPECT_FALSE(beyond);
    // The ratio is filled in even when the segments miss: the lines cross at x = 2, twice the
    // length of the first.
    EXPECT_EQ(beyond.ratioP, 2);

    EXPECT_EQ(RayIntersectSphere({0, 0, -5}, Axis::forward, {}, 1), Vector3(0, 0, -1));
    EXPECT_EQ(RayIntersectSphere({}, Axis::forward, {}, 1), Vector3(0, 0, 1));
    EXPECT_FALSE(RayIntersectSphere({0, 0, 5}, Axis::forward, {}, 1));
}

TEST(Geometry, DrawsAClosedCircle) {
    Vector3 sum;
    float length = 0;
    const auto drawLine = [&](Vector3 from, Vector3 to) {
        sum += from;
        length += glm::distance(from, to);
    };
    // Six lines make a regular hexagon, whose sides equal the radius, so the length is 6 * 2 = 12.
    // The normal need not have unit length.
    Geometry::DrawCircle({1, 2, 3}, 2, {0, -5, 0}, drawLine, 6);
    EXPECT_THAT(sum / 6.f, IsAt(1, 2, 3));
    EXPECT_NEAR(length, 12, 1e-3f);
}

TEST(CubicSpline, PassesThroughItsPointsWithItsTangents) {
    const CubicSpline curve({{0, 0, 0}, {1, 2, 0}, {4, 0, 1}}, {{1, 0, 0}, {0, 3, 0}, {0, 0, 2}});
    EXPECT_THAT(curve.Interpolate(1, 1), IsAt(4, 0, 1));
    // Halfway, the ends weigh 0.5 each and the tangents 0.125 and -0.125: y = 0.5 * 2 - 0.125 * 3
    // = 0.625.
    EXPECT_THAT(curve.Interpolate(0, 0.5f), IsAt(0.625f, 0.625f, 0));
    EXPECT_THAT(curve.SplineTangent(0, 1), IsAt(0, 3, 0));
    EXPECT_THROW(curve.Interpolate(2, 0), std::out_of_range);
    EXPECT_THROW(CubicSpline({Axis::up}, {Axis::up}), std::invalid_argument);
}

TEST(CubicSpline, InWholeNumbersClampsAndRoundsTowardZero) {
    const CubicSplineInt curve({{0, 0, 0}, {1000, -2000, -3}}, {{1000, 0, -3}, {0, -3000, -3}});
    // The parameter runs from 0 to 1000. Here z comes to -1.5, which is cut to -1.
    EXPECT_EQ(curve.Interpolate(0, 500), glm::ivec3(625, -625, -1));
    EXPECT_EQ(curve.Interpolate(0, 2000), glm::ivec3(1000, -2000, -3));
    EXPECT_EQ(curve.SplineTangent(0, 1000), glm::ivec3(0, -3000, -3));
}

TEST(CatmullRom, DerivativesAndCurvatureAreThoseOfItsCurve) {
    const Vector2 p0(0, -2), p1(0, 0), p2(4, 1), p3(3, -2);
    const Vector2 slope =
        (CatmullRom::Get(p0, p1, p2, p3, 0.31f) - CatmullRom::Get(p0, p1, p2, p3, 0.29f)) / 0.02f;
    EXPECT_LT(glm::distance(CatmullRom2D::GetFirstDerivative(p0, p1, p2, p3, 0.3f), slope), 0.01f);

    // These lie on y = x * x, which the curve then follows.
    EXPECT_FLOAT_EQ(CatmullRom::GetCurvature<Vector2>({-1, 1}, {0, 0}, {1, 1}, {2, 4}, 0), 2);
    // Four equal points have no slope to divide by, and the answer is the largest float, not NaN.
    EXPECT_EQ(CatmullRom::GetCurvature(p1, p1, p1, p1, 0.5f), std::numeric_limits<float>::max());
    const Vector3 a(0, 0, 0), b(1, 0, 0), c(2, 0, 0), d(3, 0, 0);
    EXPECT_EQ(CatmullRom::Get(a, b, c, d, 0.5f), Vector3(1.5f, 0, 0));
    EXPECT_EQ(CatmullRom::GetCurvature(a, b, c, d, 0.3f), 0);
    const Vector2 bend = (CatmullRom::GetFirstDerivative(p0, p1, p2, p3, 0.31f) -
                          CatmullRom::GetFirstDerivative(p0, p1, p2, p3, 0.29f)) /
                         0.02f;
    EXPECT_LT(glm::distance(CatmullRom::GetSecondDerivative(p0, p1, p2, p3, 0.3f), bend), 0.01f);
}

}  // namespace
}  // namespace Kvo
