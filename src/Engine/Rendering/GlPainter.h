#pragma once

#include <memory>
#include <vector>

#include "Engine/Rendering/Painter.h"
#include "Engine/Rendering/TextureStore.h"

namespace Engine {

/// Gathers shapes into as few draw calls as their order allows. A shape joins an earlier batch with the
/// same texture, blending and clipping whenever it overlaps nothing that came in between, so a row of
/// labelled buttons takes two calls and not two each.
class GlPainter final : public Painter {
public:
    GlPainter();

    /// Everything up to End goes into that framebuffer.
    void Begin(const View& newView, GLuint newFramebuffer);
    void End() { Flush(); }

    const View& GetView() const override { return view; }
    void DrawTriangles(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> shape,
                       std::span<const std::uint16_t> corners) override;
    void DrawQuads(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> quads) override;
    void BeginDirectDrawing() override;

private:
    struct GpuVertex {
        Vector4 position;  // in clip space
        Vector4 color;     // premultiplied
        Vector3 uvAndGlow;
    };

    /// What the shapes of a batch have in common.
    struct State {
        bool operator==(const State&) const = default;

        std::shared_ptr<GpuTexture> texture;
        std::optional<Rect> scissor;
        bool blended = true;
        bool mipmapped = false;
    };

    struct Batch {
        State state;
        bool tinted = false;
        std::vector<Rect> footprints;  // of its shapes, in pixels
        std::vector<GLuint> indices;
    };

    /// Appends the vertices, and returns the batch for their indices; none if nothing of them would show.
    Batch* Add(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> shape);
    Batch& ChooseBatch(State state, const Rect& footprint);

    /// The pixels that the vertices may touch.
    Rect Footprint(std::span<const GpuVertex> shape) const;

    /// Whether a shape shows its texture so small that it needs the mipmaps, going by its first corner.
    bool IsShrunk(std::span<const GpuVertex> shape, Vector2 textureSize) const;
    Rect Scissor(const Rect& clip, float z) const;
    Vector2 ToPixels(Vector4 clipPosition) const;

    void BindTarget() const;
    void Apply(const Batch& batch) const;
    void Flush();

    // A program for each amount of work, since software GL pays for every operation on every pixel.
    Gl::Program plainProgram;
    Gl::Program tintedProgram;
    Gl::Program untexturedProgram;
    Gl::Geometry geometry;

    View view;
    std::uint64_t viewsBegun = 0;
    GLuint framebuffer = 0;
    std::vector<GpuVertex> vertices;
    std::vector<GLuint> indices;
    std::vector<Batch> batches;
};

}  // namespace Engine
