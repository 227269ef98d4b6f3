#include "Framework/Maths/Polygon.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Framework/Extensions/VectorExtensions.h"
#include "Framework/Maths/RotatingCalipers.h"

namespace Kvo {
namespace {

void RequirePoints(const Polygon& polygon) {
    if (polygon.Points.empty()) throw std::out_of_range("the polygon has no points");
}

double PreciseAngle(glm::dvec2 a, glm::dvec2 b, glm::dvec2 c) {
    a -= b;
    c -= b;
    // Adding 0 turns -0 into 0, so that a straight angle is pi whichever way it lies.
    return std::atan2(a.x * c.y - a.y * c.x + 0.0, glm::dot(a, c));
}

}  // namespace

float Polygon::GetAngle(Vector2 a, Vector2 b, Vector2 c) {
    return static_cast<float>(PreciseAngle(a, b, c));
}

float Polygon::CrossProductLength(Vector2 a, Vector2 b, Vector2 c) {
    return Cross(a - b, c - b);
}

float Polygon::DotProduct(Vector2 a, Vector2 b, Vector2 c) {
    return glm::dot(a - b, c - b);
}

bool Polygon::PointInPolygon(Vector2 point) const {
    RequirePoints(*this);
    double winding = 0;
    for (int i = 0; i < Count(); ++i) winding += PreciseAngle(PointAt(i - 1), point, Points[i]);
    return std::abs(winding) > 1e-6;
}

float Polygon::SignedPolygonArea() const {
    RequirePoints(*this);
    float area = 0;
    for (int i = 0; i < Count(); ++i) {
        const Vector2 next = PointAt(i + 1);
        area += (next.x - Points[i].x) * (next.y + Points[i].y) / 2;
    }
    return area;
}

void Polygon::OrientPolygonClockwise() {
    if (!PolygonIsOrientedClockwise()) std::ranges::reverse(Points);
}

bool Polygon::PolygonIsConvex() const {
    bool turnsLeft = false;
    bool turnsRight = false;
    for (int i = 0; i < Count(); ++i) {
        const float cross = CrossProductLength(Points[i], PointAt(i + 1), PointAt(i + 2));
        turnsLeft |= cross < 0;
        turnsRight |= cross > 0;
    }
    return !(turnsLeft && turnsRight);
}

Vector2 Polygon::FindCentroid() const {
    Vector2 sum;
    for (int i = 0; i < Count(); ++i) {
        const Vector2 next = PointAt(i + 1);
        sum += (Points[i] + next) * Cross(Points[i], next);
    }
    return sum / (-6 * SignedPolygonArea());
}

bool Polygon::FormsEar(std::span<const Vector2> points, int a, int b, int c) {
    if (GetAngle(points[a], points[b], points[c]) > 0) return false;
    const Triangle ear(points[a], points[b], points[c]);
    for (int i = 0; i < std::ssize(points); ++i) {
        if (i != a && i != b && i != c && ear.PointInPolygon(points[i])) return false;
    }
    return true;
}

std::array<int, 3> Polygon::FindEar() const {
    for (int a = 0; a < Count(); ++a) {
        const int b = (a + 1) % Count();
        const int c = (b + 1) % Count();
        if (FormsEar(Points, a, b, c)) return {a, b, c};
    }
    throw std::out_of_range("the polygon has no ear");
}

void Polygon::RemoveEar(std::vector<Triangle>& triangles) {
    const auto [a, b, c] = FindEar();
    triangles.emplace_back(Points[a], Points[b], Points[c]);
    RemovePointFromArray(b);
}

void Polygon::RemovePointFromArray(int target) {
    if (target < 0 || target >= Count()) throw std::out_of_range("the polygon has no such point");
    Points.erase(Points.begin() + target);
}

std::vector<Triangle> Polygon::Triangulate() const {
    if (Count() < 3) throw std::out_of_range("the polygon has fewer than three points");
    Polygon rest(Points);
    rest.OrientPolygonClockwise();
    std::vector<Triangle> triangles;
    while (rest.Count() > 3) rest.RemoveEar(triangles);
    triangles.emplace_back(rest.Points[0], rest.Points[1], rest.Points[2]);
    return triangles;
}

std::array<Vector2, 4> Polygon::FindSmallestBoundingRectangle() const {
    RotatingCalipers calipers(*this);
    for (int i = 0; i < Count(); ++i) calipers.CheckNextRectangle();
    return calipers.BestRectangle;
}

Vector2 Polygon::PointAt(int index) const {
    RequirePoints(*this);
    return Points[(index % Count() + Count()) % Count()];
}

bool Triangle::SetIndices(std::span<const Vector2> points) {
    const std::array indices{&A, &B, &C};
    std::array<bool, 3> found{};
    for (int i = 0; i < std::ssize(points); ++i) {
        const auto corner =
            std::ranges::find_if(Points, [&](Vector2 own) { return glm::distance(own, points[i]) < 1e-5f; });
        if (corner == Points.end()) continue;
        *indices.at(corner - Points.begin()) = i;
        found.at(corner - Points.begin()) = true;
        if (found[0] && found[1] && found[2]) return true;
    }
    return false;
}

}  // namespace Kvo
