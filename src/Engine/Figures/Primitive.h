#pragma once

#include <array>
#include <span>
#include <vector>

#include "Engine/Maths/Vector.h"

namespace Engine {

/// A smooth surface made of rings of vertices, with the strips between them called bands. Seen from
/// outside, its triangles run clockwise.
struct Primitive {
    struct Vertex {
        Vector3 position;
        Vector3 normal;
        int band = 0;
    };

    /// It lies in the band of its last corner.
    using Triangle = std::array<int, 3>;

    /// A ball of radius 1, with `bands` from pole to pole.
    static Primitive Ball(int sides, int bands);

    static Primitive RoundedBox(Vector3 halfSize, float rounding, int sides);

    /// The top of a ball of radius 1, down to `edge`: points of (degrees round from +z by way of +x,
    /// degrees from the pole). Two more bands follow: a hem, `hem` degrees wide, and one that turns under.
    static Primitive Cap(std::span<const Vector2> edge, int bands, float hem);

    /// A profile of (radius, height), from top to bottom, turned about the y axis.
    static Primitive Lathe(std::span<const Vector2> profile, int sides);

    /// A round limb through points of (x, y, z, radius). Its domed ends count to the bands they close.
    static Primitive Limb(std::span<const Vector4> path, int sides);

    /// Two triangles in the band of the first corner, but for any that is squeezed to nothing.
    void AddQuad(int first, int second, int third, int fourth);

    /// A matrix that mirrors leaves the outside outside.
    void Place(const Matrix4& matrix);

    /// Four triangles for each one, curved out toward the surface that the normals imply.
    Primitive Refined() const;

    /// The point of the side facing +z that has the given x and y, or a point near it on that side's rim.
    Vertex FrontAt(Vector2 point) const;

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

}  // namespace Engine
