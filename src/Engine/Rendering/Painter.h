#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "Engine/Maths/Color.h"
#include "Engine/Maths/Rect.h"

namespace Engine {

class Camera;
class Texture;

struct Vertex {
    Vector2 position;
    Vector2 uv;
    Color color;
};

/// Adds the corners of a quad: lower left, upper left, upper right, lower right.
inline void AddQuad(std::vector<Vertex>& quads, const Rect& place, const Rect& uv, Color color = {}) {
    quads.push_back({place.Min(), uv.Min(), color});
    quads.push_back({{place.x, place.y + place.height}, {uv.x, uv.y + uv.height}, color});
    quads.push_back({place.Max(), uv.Max(), color});
    quads.push_back({{place.x + place.width, place.y}, {uv.x + uv.width, uv.y}, color});
}

enum class Blend {
    Alpha,
    Additive,
    Opaque,  // a promise that the texture has no transparency, which makes large pictures cheaper
};

/// How triangles are filled. Triangles share a draw call whatever their tint and emission.
struct Brush {
    /// How far an emission of 1 takes a colour toward white.
    static constexpr float emissionStrength = 0.6f;

    const Texture* texture = nullptr;  // none: plain white
    Color tint;
    float emission = 0;
    Blend blend = Blend::Alpha;
    std::optional<Rect> clip;  // in the world's x and y, which for an overlay are screen pixels
};

/// What a painter is looking through.
struct View {
    const Camera* camera = nullptr;  // none while overlays are drawn
    Matrix4 worldToClip;
    Rect viewport;             // in the pixels of the target
    std::uint64_t serial = 0;  // the painter's count of the views begun, which tells this one from the last
};

/// Takes what the drawables draw. Each shape covers those before it; only under a perspective camera
/// are they also hidden by solids that stand in front of them.
class Painter {
public:
    virtual ~Painter() = default;

    virtual const View& GetView() const = 0;

    /// The vertices lie in the plane z = 0 of `toWorld`, and show from both sides.
    virtual void DrawTriangles(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> vertices,
                               std::span<const std::uint16_t> indices) = 0;

    /// Every four vertices go round one quad.
    virtual void DrawQuads(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> quads) = 0;

    /// For a drawable that makes GL calls of its own (see Gl.h). Draws all that came before, and leaves
    /// the target and its viewport bound, with premultiplied blending and depth writes on, and the
    /// depth test, the scissor test and culling off. The target has a depth buffer that the camera has
    /// cleared. The caller need put nothing back.
    virtual void BeginDirectDrawing() = 0;
};

}  // namespace Engine
