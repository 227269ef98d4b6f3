/*
 * Turns shapes into clip-space vertices on the CPU and gathers their indices into batches, which
 * reach GL when Flush runs. DrawTriangles and DrawQuads both go through Add, which transforms the
 * vertices, drops what would not show and picks a batch, and then they append indices into the one
 * vertex array that the batches share. Flush uploads that array with the batches' indices laid end
 * to end, and draws one range for each batch. Begin sets the view that Add and Flush read and does
 * not flush, so End has to come before the next Begin.
 */
#include "Engine/Rendering/GlPainter.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {
namespace {

/// How many shapes a new one is compared with in search of a batch, which keeps the cost linear.
constexpr int longestLookBack = 64;

/// Up to about two texels a pixel, plain filtering misses none, and is sharper and faster than mipmaps.
constexpr float mostTexelsPerPixel = 2.3f;

constexpr std::string_view vertexShader = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec3 uvAndGlow;
out vec4 color;
out vec2 uv;
out float glow;
void main() {
    gl_Position = position;
    color = vertexColor;
    uv = uvAndGlow.xy;
    glow = uvAndGlow.z;
})";

constexpr std::string_view plainShader = R"(
uniform sampler2D picture;
in vec2 uv;
out vec4 result;
void main() { result = texture(picture, uv); })";

// The vertex colour arrives already scaled by 1 - glow, so the sum moves toward white and not past
// it: under a white tint with glow 0.6, a black texel becomes 0.6 and a white one 0.4 + 0.6 = 1.
// Scaling by the texel's alpha keeps its transparent parts dark.
constexpr std::string_view tintedShader = R"(
uniform sampler2D picture;
in vec4 color;
in vec2 uv;
in float glow;
out vec4 result;
void main() {
    vec4 texel = texture(picture, uv);
    result = texel * color + vec4(vec3(glow * texel.a), 0.0);
})";

constexpr std::string_view untexturedShader = R"(
in vec4 color;
in float glow;
out vec4 result;
void main() { result = color + vec4(vec3(glow), 0.0); })";

// The outer max keeps the far corner from falling below the near one, so rectangles that are apart
// give a size of zero and not a negative one: 0 to 10 and 20 to 30 give 20 to 20.
Rect Intersection(const Rect& a, const Rect& b) {
    const Vector2 min = glm::max(a.Min(), b.Min());
    return Rect::FromCorners(min, glm::max(min, glm::min(a.Max(), b.Max())));
}

}  // namespace

GlPainter::GlPainter()
    : plainProgram(vertexShader, plainShader),
      tintedProgram(vertexShader, tintedShader),
      untexturedProgram(vertexShader, untexturedShader),
      geometry(sizeof(GpuVertex), {{4, GL_FLOAT, offsetof(GpuVertex, position)},
                                   {4, GL_FLOAT, offsetof(GpuVertex, color)},
                                   {3, GL_FLOAT, offsetof(GpuVertex, uvAndGlow)}}) {}

void GlPainter::Begin(const View& newView, GLuint newFramebuffer) {
    view = newView;
    view.serial = ++viewsBegun;
    framebuffer = newFramebuffer;
}

void GlPainter::DrawTriangles(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> shape,
                              std::span<const std::uint16_t> corners) {
    // Taken before Add appends the shape, to turn its own corner numbers into places in the shared
    // array: after three earlier vertices, corner 2 becomes index 5.
    const auto first = static_cast<GLuint>(vertices.size());
    Batch* batch = Add(brush, toWorld, shape);
    if (!batch) return;
    for (const GLuint corner : corners) batch->indices.push_back(first + corner);
}

void GlPainter::DrawQuads(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> quads) {
    auto first = static_cast<GLuint>(vertices.size());
    Batch* batch = Add(brush, toWorld, quads);
    if (!batch) return;
    // The bound leaves out an incomplete quad at the end: of ten vertices, the last two get no
    // indices.
    for (; first + 3 < vertices.size(); first += 4) {
        for (const GLuint corner : {0, 1, 2, 2, 3, 0}) batch->indices.push_back(first + corner);
    }
}

void GlPainter::BeginDirectDrawing() {
    Flush();
    // Needed even after Flush, which binds nothing when no batch waits and otherwise leaves the
    // blending, scissor and depth settings of its own drawing.
    BindTarget();
}

// The vertices go in first so that their footprint can be measured, and come out again if nothing
// would show. The pointer leads into `batches`, so it holds only until the next batch is added.
GlPainter::Batch* GlPainter::Add(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> shape) {
    const Matrix4 toClip = view.worldToClip * toWorld;
    const float glow = std::clamp(brush.emission * Brush::emissionStrength, 0.f, 1.f);
    const std::size_t first = vertices.size();
    bool visible = false;
    bool translucent = false;
    bool tinted = false;
    for (const Vertex& vertex : shape) {
        const Vector4 straight = glm::clamp((vertex.color * brush.tint).ToVector(), 0.f, 1.f);
        // With premultiplied blending, a colour that claims no alpha is added to what lies beneath.
        const Vector4 color(Vector3(straight) * straight.a * (1 - glow),
                            brush.blend == Blend::Additive ? 0 : straight.a);
        // Glow is premultiplied like the colour. White at alpha 0.5 with glow 0.3 gives 0.35 of
        // colour and 0.15 of glow, which add up to the alpha.
        vertices.push_back({toClip * Vector4(vertex.position, 0, 1), color, {vertex.uv, glow * straight.a}});
        visible |= straight.a > 0;
        translucent |= straight.a < 1;
        // Glow and additive blending also change the colour from plain white, so the plain
        // program, which ignores both, never gets such a vertex.
        tinted |= color != Vector4(1);
    }

    const std::span added = std::span(vertices).subspan(first);
    State state{.blended = brush.blend != Blend::Opaque || translucent};
    Rect footprint = visible ? Footprint(added) : Rect();
    if (brush.clip) {
        const Rect scissor = Scissor(*brush.clip, toWorld[3].z);
        const Rect clipped = Intersection(footprint, scissor);
        // A scissor that cuts nothing off stays out of the state, so that shapes with different
        // clips can still share a batch.
        if (clipped != footprint) state.scissor = scissor;
        footprint = clipped;
    }
    // GL leaves it undefined to sample a texture while drawing into it. The null check comes
    // first, or a camera without a target would match a brush without a texture.
    const bool showsOwnTarget =
        brush.texture && view.camera && brush.texture == view.camera->targetTexture.get();
    if (footprint.width <= 0 || footprint.height <= 0 || showsOwnTarget) {
        vertices.resize(first);
        return nullptr;
    }

    const bool shrunk = brush.texture && IsShrunk(added, brush.texture->Size());
    if (brush.texture) state.texture = Global<TextureStore>().Prepare(*brush.texture, shrunk);
    if (state.texture && !state.texture->target) {
        for (GpuVertex& vertex : added) vertex.uvAndGlow.y = 1 - vertex.uvAndGlow.y;
    }
    state.mipmapped = shrunk && state.texture->mipmapState != GpuTexture::Mipmaps::None &&
                      TextureStore::Mipmap(*state.texture);
    Batch& batch = ChooseBatch(std::move(state), footprint);
    batch.footprints.push_back(footprint);
    // Not part of the state, so it splits no batch: one tinted shape moves the whole batch to the
    // tinted program, where untinted ones look the same.
    batch.tinted |= tinted;
    return &batch;
}

// Joining an older batch draws the shape before the batches that follow it, so the walk from the
// newest backwards ends at the first one that it overlaps.
GlPainter::Batch& GlPainter::ChooseBatch(State state, const Rect& footprint) {
    std::ptrdiff_t compared = 0;
    for (auto batch = batches.rbegin(); batch != batches.rend(); ++batch) {
        // Checked before the overlap, which does no harm here: within a batch, later indices are
        // drawn later.
        if (batch->state == state) return *batch;
        compared += std::ssize(batch->footprints);
        const auto overlaps = [&](const Rect& other) { return other.Overlaps(footprint); };
        if (compared > longestLookBack || std::ranges::any_of(batch->footprints, overlaps)) break;
    }
    return batches.emplace_back(Batch{.state = std::move(state)});
}

Rect GlPainter::Footprint(std::span<const GpuVertex> shape) const {
    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const GpuVertex& vertex : shape) {
        if (vertex.position.w <= 0) return view.viewport;  // behind the camera, it has no place on screen
        const Vector2 pixel = ToPixels(vertex.position);
        min = glm::min(min, pixel);
        max = glm::max(max, pixel);
    }
    return Intersection(Rect::FromCorners(glm::floor(min), glm::ceil(max)), view.viewport);
}

// Compares lengths in texels and in pixels along the two edges that meet at the second vertex. An
// edge of 512 texels is shrunk over 200 pixels (512 > 460), but not over 256 (512 < 588.8).
bool GlPainter::IsShrunk(std::span<const GpuVertex> shape, Vector2 textureSize) const {
    if (shape.size() < 3) return false;
    const auto shrinks = [&](const GpuVertex& from, const GpuVertex& to) {
        const float texels = glm::length(Vector2(to.uvAndGlow - from.uvAndGlow) * textureSize);
        return texels > mostTexelsPerPixel * glm::distance(ToPixels(from.position), ToPixels(to.position));
    };
    return shrinks(shape[0], shape[1]) || shrinks(shape[1], shape[2]);
}

Rect GlPainter::Scissor(const Rect& clip, float z) const {
    const Vector2 a = glm::round(ToPixels(view.worldToClip * Vector4(clip.Min(), z, 1)));
    const Vector2 b = glm::round(ToPixels(view.worldToClip * Vector4(clip.Max(), z, 1)));
    // Without this, sorting the corners below would turn a clip of negative width into a real
    // area.
    if (clip.width <= 0 || clip.height <= 0) return {};
    return Intersection(Rect::FromCorners(glm::min(a, b), glm::max(a, b)), view.viewport);
}

// Divides by w to get -1 to 1, then maps that onto the viewport: x = 0.5 in one that is 800 wide
// and starts at 0 gives 600.
Vector2 GlPainter::ToPixels(Vector4 clipPosition) const {
    return view.viewport.Min() + (Vector2(clipPosition) / clipPosition.w + 1.f) / 2.f * view.viewport.Size();
}

void GlPainter::BindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::SetViewport(view.viewport);
    Gl::ResetState();
}

void GlPainter::Apply(const Batch& batch) const {
    const State& state = batch.state;
    if (state.texture) {
        (batch.tinted ? tintedProgram : plainProgram).Use();
        glBindTexture(GL_TEXTURE_2D, state.texture->handle.Name());
        // The filter belongs to the texture object and not to the draw call, and another batch may
        // show the same texture with the other setting.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        state.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    } else {
        untexturedProgram.Use();
    }
    (state.blended ? glEnable : glDisable)(GL_BLEND);
    Gl::SetScissor(state.scissor);
}

void GlPainter::Flush() {
    if (batches.empty()) return;
    indices.clear();
    for (const Batch& batch : batches)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    geometry.SetVertices(std::as_bytes(std::span(vertices)), GL_STREAM_DRAW);
    geometry.SetIndices(indices, GL_STREAM_DRAW);

    BindTarget();
    // Shapes are tested against the depth already there but write none, so among themselves the
    // later one still covers the earlier. This must follow BindTarget, which turns the test off.
    if (view.camera && !view.camera->orthographic) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
    }
    std::size_t first = 0;
    for (const Batch& batch : batches) {
        Apply(batch);
        geometry.Draw(first, batch.indices.size());
        first += batch.indices.size();
    }
    // Cleared together, since the batches' indices point into the vertices. Until here the batches
    // also keep their textures alive.
    vertices.clear();
    batches.clear();
}

}  // namespace Engine
