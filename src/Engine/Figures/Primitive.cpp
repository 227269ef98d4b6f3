/*
 * Builds round shapes as meshes. Each shape hands Grid a function that gives the position and
 * normal of a vertex by ring and side, and Grid joins neighbouring rings through AddQuad. The
 * corner that ends a triangle carries its band, so whatever reorders or splits triangles has to
 * keep a corner of that band last. Place, Refined and FrontAt work on any finished mesh.
 */
#include "Engine/Figures/Primitive.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include <glm/gtc/constants.hpp>

namespace Engine {
namespace {

/// The direction about the y axis at a share of a full turn, from +z by way of +x.
Vector3 Around(float turn) {
    return {std::sin(turn * glm::two_pi<float>()), 0, std::cos(turn * glm::two_pi<float>())};
}

Vector3 OnBall(float degreesFromPole, float turn) {
    const float angle = glm::radians(degreesFromPole);
    return Around(turn) * std::sin(angle) + Axis::up * std::cos(angle);
}

/// Joins `rings` rings of `sides` vertices.
template <class VertexAt>
Primitive Grid(int rings, int sides, VertexAt vertexAt) {
    Primitive grid;
    for (int ring = 0; ring < rings; ++ring) {
        for (int side = 0; side < sides; ++side) grid.vertices.emplace_back(vertexAt(ring, side)).band = ring;
    }
    for (int band = 0; band + 1 < rings; ++band) {
        for (int side = 0; side < sides; ++side) {
            const int here = band * sides + side;
            // The last side joins the first without a doubled seam: with 4 sides, side 3 of band 0
            // makes the quad 3, 7, 4, 0.
            const int next = band * sides + (side + 1) % sides;
            grid.AddQuad(here, here + sides, next + sides, next);
        }
    }
    return grid;
}

/// The direction of a line at one of its points: halfway between those of the two stretches that meet there.
template <class Point>
Point Tangent(std::span<const Point> line, int index) {
    // At an end one of the stretches has no length. Normalized has to give zero for it, so that
    // the other alone decides.
    const Point before = line[std::max(index - 1, 0)];
    const Point after = line[std::min<std::size_t>(index + 1, line.size() - 1)];
    return Normalized(Normalized(line[index] - before) + Normalized(after - line[index]));
}

/// The middle of an arc between two vertices. It bulges only as far as both normals agree, which keeps
/// flat the side of a sharp edge.
Primitive::Vertex Halfway(const Primitive::Vertex& a, const Primitive::Vertex& b) {
    const Vector3 chord = b.position - a.position;
    // On a unit ball with a and b 90 degrees apart, both products are 1 and the bulge is 0.25: the
    // middle moves from 0.707 to 0.957 from the centre. If either normal is square to the chord,
    // the bulge is 0.
    const float bulge = std::max(std::min(-glm::dot(chord, a.normal), glm::dot(chord, b.normal)), 0.f) / 4;
    const Vector3 normal = Normalized(a.normal + b.normal);
    // Between rings r and r + 1 lies band r, hence the lower number.
    return {a.position + chord / 2.f + normal * bulge, normal, std::min(a.band, b.band)};
}

float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

}  // namespace

Primitive Primitive::Ball(int sides, int bands) {
    return Grid(bands + 1, sides, [&](int ring, int side) {
        const Vector3 point = OnBall(180.f * ring / bands, (side + 0.5f) / sides);
        return Vertex{point, point};
    });
}

// The sides are rounded down to a multiple of 4, at least 4, so 10 become 8. The rounding must not
// exceed any half size, or the eighths would cross over.
Primitive Primitive::RoundedBox(Vector3 halfSize, float rounding, int sides) {
    // A ball with no vertex on any axis but at its poles, its eighths drawn apart.
    Primitive box = Ball(std::max(sides / 4, 1) * 4, 5);
    for (auto& [position, normal, band] : box.vertices) {
        const Vector3 corner = glm::sign(normal) * glm::step(1e-3f, glm::abs(normal));
        position = corner * (halfSize - rounding) + normal * rounding;
        // With 5 bands the first ring is 36 degrees from the pole, at a height of cos 36 = 0.81 of
        // the rounding. The pole is lowered by the other 0.19, which makes the top and bottom
        // flat.
        if (corner.x == 0) position.y = corner.y * (halfSize.y - 0.19f * rounding);  // level with its ring
    }
    return box;
}

Primitive Primitive::Cap(std::span<const Vector2> edge, int bands, float hem) {
    return Grid(bands + 3, std::ssize(edge), [&](int ring, int side) {
        const float turn = edge[side].x / 360;
        // With 3 bands, a hem of 10 and an edge at 100 degrees, the rings lie at 0, 30, 60, 90 and
        // 100; the last is at 100 again, drawn in to 0.8 of the radius.
        const float down = ring > bands ? edge[side].y : (edge[side].y - hem) * ring / bands;
        const Vector3 point = OnBall(down, turn);
        if (ring <= bands + 1) return Vertex{point, point};
        return Vertex{point * 0.8f, OnBall(down + 90, turn)};
    });
}

Primitive Primitive::Lathe(std::span<const Vector2> profile, int sides) {
    return Grid(std::ssize(profile), sides, [&](int ring, int side) {
        const Vector3 outward = Around(float(side) / sides);
        const Vector2 point = profile[ring];
        const Vector2 tangent = Tangent(profile, ring);
        // The profile runs downward, so a straight wall has the tangent (0, -1) and its normal
        // points outward. On the axis the outward part is dropped, as all sides share that one
        // point.
        const Vector3 normal = outward * (point.x > 0 ? -tangent.y : 0) + Axis::up * tangent.x;
        return Vertex{outward * point.x + Axis::up * point.y, Normalized(normal)};
    });
}

Primitive Primitive::Limb(std::span<const Vector4> path, int sides) {
    const std::vector<Vector3> centres(path.begin(), path.end());
    const int last = std::ssize(path) - 1;

    // Each ring is turned from the one before by as little as will do, so that the limb never twists.
    std::vector<Quaternion> frames;
    Quaternion frame;
    for (int i = 0; i <= last; ++i) {
        // A frame's down axis points along the limb toward its next point.
        frame = Quaternion(frame * -Axis::up, Tangent<Vector3>(centres, i)) * frame;
        frames.push_back(frame);
    }

    constexpr float domeDegrees[] = {0, 50, 90};
    Primitive limb = Grid(last + 5, sides, [&](int ring, int side) {
        const int i = std::clamp(ring - 2, 0, last);
        // Each end has two extra rings for its dome. A path of 3 points makes 7 rings, at 0, 50,
        // 90, 90, 90, 130 and 180 degrees. It takes at least 2 points, or the index into
        // domeDegrees would run past its end.
        const float down = i == last ? 180 - domeDegrees[last + 4 - ring] : domeDegrees[std::min(ring, 2)];
        const Vector3 outward = frames[i] * OnBall(down, (side + 0.5f) / sides);
        const float swell = Tangent(path, i).w;
        // Where the limb widens, the normals lean back toward its start.
        return Vertex{centres[i] + outward * path[i].w, Normalized(outward + frames[i] * Axis::up * swell)};
    });
    // For 3 points, the ring numbers 0 to 6 become 0, 0, 0, 1, 1, 1, 1: two bands, with the domes
    // counted in.
    for (Vertex& vertex : limb.vertices) vertex.band = std::clamp(vertex.band - 2, 0, last - 1);
    return limb;
}

void Primitive::AddQuad(int first, int second, int third, int fourth) {
    // Both end on the first corner, which gives them its band. At a pole two corners coincide, and
    // the length check below drops the triangle that has both.
    for (const Triangle& triangle : {Triangle{second, third, first}, Triangle{third, fourth, first}}) {
        const Vector3 origin = vertices[first].position;
        const Vector3 area =
            glm::cross(vertices[triangle[0]].position - origin, vertices[triangle[1]].position - origin);
        if (glm::length(area) > 1e-6f) triangles.push_back(triangle);
    }
}

void Primitive::Place(const Matrix4& matrix) {
    // The inverse transpose keeps normals square to the surface under uneven scaling; the matrix
    // must be invertible.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (auto& [position, normal, band] : vertices) {
        position = MultiplyPoint(matrix, position);
        normal = Normalized(forNormals * normal);
    }
    if (glm::determinant(matrix) >= 0) return;
    // The last corner stays in place, since it holds the band.
    for (Triangle& triangle : triangles) std::swap(triangle[0], triangle[1]);
}

Primitive Primitive::Refined() const {
    Primitive fine{.vertices = vertices};
    std::map<std::pair<int, int>, int> middles;
    const auto middle = [&](int a, int b) {
        // The sorted pair is the same from either side of an edge, so neighbouring triangles share
        // one middle and no crack opens.
        const auto [known, isNew] = middles.try_emplace(std::minmax(a, b), std::ssize(fine.vertices));
        if (isNew) fine.vertices.push_back(Halfway(vertices[a], vertices[b]));
        return known->second;
    };
    for (const auto& [a, b, c] : triangles) {
        const int ab = middle(a, b);
        const int bc = middle(b, c);
        const int ca = middle(c, a);
        // Each ends on a corner that is in the band of c.
        fine.triangles.insert(fine.triangles.end(), {{a, ab, ca}, {ab, b, bc}, {ab, bc, ca}, {ca, bc, c}});
    }
    return fine;
}

Primitive::Vertex Primitive::FrontAt(Vector2 point) const {
    Vertex best{Vector3(point, 0), Axis::forward};
    float bestFit = std::numeric_limits<float>::lowest();
    for (const Triangle& triangle : triangles) {
        const Vertex& a = vertices[triangle[0]];
        const Vertex& b = vertices[triangle[1]];
        const Vertex& c = vertices[triangle[2]];
        const Vector2 toA = Vector2(a.position) - point;
        const Vector2 toB = Vector2(b.position) - point;
        const Vector2 toC = Vector2(c.position) - point;
        Vector3 share(Cross(toB, toC), Cross(toC, toA), Cross(toA, toB));
        // Twice the signed area in x and y, positive for triangles that face +z; the rest are
        // skipped.
        const float area = share.x + share.y + share.z;
        if (area < 1e-7f) continue;

        // Negative when the point is outside. Shares of (-0.2, 0.7, 0.5) fit by -0.2 and are cut
        // to (0, 0.58, 0.42), a point on the triangle's edge. The first triangle that holds the
        // point ends the search, even if another lies in front of it.
        const float fit = std::min({share.x, share.y, share.z}) / area;
        if (fit <= bestFit) continue;
        bestFit = fit;
        share = glm::max(share, 0.f);
        share /= share.x + share.y + share.z;
        best = {a.position * share.x + b.position * share.y + c.position * share.z,
                a.normal * share.x + b.normal * share.y + c.normal * share.z};
        if (fit >= 0) break;
    }
    return best;
}

}  // namespace Engine
