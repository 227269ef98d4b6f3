#include "Engine/Rendering/GlPainter.h"

#include <algorithm>
#include <limits>

#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {
namespace {

/// How many shapes a new one is compared with in search of a batch, which keeps the cost linear.
constexpr int longestLookBack = 64;

/// How many views may go by before a picture kept for layers and not used since is let go.
constexpr std::uint64_t viewsToKeepLayerPictures = 120;

/// Layer pictures grow in steps of this many pixels, so that a fading group that moves or scales keeps one.
constexpr int layerPictureStep = 64;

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

/// Whether any two of the rectangles overlap; beyond a few, it says so without looking.
bool AnyOverlap(std::span<const Rect> rects) {
    constexpr std::size_t mostCompared = 16;
    if (rects.size() > mostCompared) return true;
    for (std::size_t i = 0; i < rects.size(); ++i) {
        for (std::size_t j = i + 1; j < rects.size(); ++j) {
            if (rects[i].Overlaps(rects[j])) return true;
        }
    }
    return false;
}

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
    openLayers.clear();
    std::erase_if(layerPictures, [&](const LayerPicture& picture) {
        return viewsBegun - picture.lastView > viewsToKeepLayerPictures;
    });
}

void GlPainter::DrawTriangles(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> shape,
                              std::span<const std::uint16_t> corners) {
    const auto first = static_cast<GLuint>(vertices.size());
    Batch* batch = Add(brush, toWorld, shape);
    if (!batch) return;
    for (const GLuint corner : corners) batch->indices.push_back(first + corner);
}

void GlPainter::DrawQuads(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> quads) {
    auto first = static_cast<GLuint>(vertices.size());
    Batch* batch = Add(brush, toWorld, quads);
    if (!batch) return;
    for (; first + 3 < vertices.size(); first += 4) {
        for (const GLuint corner : {0, 1, 2, 2, 3, 0}) batch->indices.push_back(first + corner);
    }
}

void GlPainter::BeginDirectDrawing() {
    Flush();
    BindTarget();
}

void GlPainter::BeginLayer() {
    openLayers.push_back({batches.size(), vertices.size()});
}

void GlPainter::EndLayer(float opacity) {
    if (openLayers.empty()) return;
    const auto [first, firstOfItsVertices] = openLayers.back();
    openLayers.pop_back();
    if (first == batches.size() || opacity <= 0) {
        batches.resize(first);
        return;
    }

    std::vector<Rect>& footprints = layerFootprints;
    footprints.clear();
    for (const Batch& batch : std::span(batches).subspan(first))
        footprints.insert(footprints.end(), batch.footprints.begin(), batch.footprints.end());
    if (!AnyOverlap(footprints)) {
        // Where none of its shapes lies over another, fading each of them is the same and costs nothing.
        for (GpuVertex& vertex : std::span(vertices).subspan(firstOfItsVertices)) {
            vertex.color *= opacity;
            vertex.uvAndGlow.z *= opacity;
        }
        for (Batch& batch : std::span(batches).subspan(first)) {
            batch.tinted = true;
            batch.state.blended = true;
        }
        return;
    }

    Vector2 min(std::numeric_limits<float>::max());
    Vector2 max = -min;
    for (const Rect& footprint : footprints) {
        min = glm::min(min, footprint.Min());
        max = glm::max(max, footprint.Max());
    }
    const Rect area = Rect::FromCorners(min, max);
    const LayerPicture& picture = TakeLayerPicture(Vector2Int(area.Size()));
    const std::shared_ptr<GpuTexture>& gpu = picture.gpu;
    const GLuint layer = gpu->target->framebuffer.Name();
    glBindFramebuffer(GL_FRAMEBUFFER, layer);
    Gl::ResetState();
    Gl::SetScissor(Rect{0, 0, area.width, area.height});  // it starts out clear over just those pixels
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawBatches(std::span(batches).subspan(first), layer, area.Min());
    batches.resize(first);

    // The picture goes back over the same pixels, with premultiplied colour: a camera's target keeps its
    // rows from the bottom up, as the view does.
    const Vector2 uvMax = area.Size() / Vector2(picture.size);
    const auto toClip = [&](Vector2 pixel) {
        return Vector4((pixel - view.viewport.Min()) / view.viewport.Size() * 2.f - 1.f, -1, 1);
    };
    const auto firstVertex = static_cast<GLuint>(vertices.size());
    for (const Vector2& corner : {Vector2(0, 0), Vector2(0, 1), Vector2(1, 1), Vector2(1, 0)}) {
        vertices.push_back(
            {toClip(min + corner * area.Size()), Vector4(std::min(opacity, 1.f)), {corner * uvMax, 0}});
    }
    Batch& batch = ChooseBatch({.texture = gpu}, area);
    batch.footprints.push_back(area);
    batch.tinted |= opacity < 1;
    for (const GLuint corner : {0, 1, 2, 2, 3, 0}) batch.indices.push_back(firstVertex + corner);
}

const GlPainter::LayerPicture& GlPainter::TakeLayerPicture(Vector2Int size) {
    const auto area = [](Vector2Int of) { return std::int64_t{of.x} * of.y; };
    const Vector2Int rounded = (size + layerPictureStep - 1) / layerPictureStep * layerPictureStep;
    // The smallest free one that fits, unless it is far too large: left unused, that one goes in time.
    // Failing that, the largest free one grows, so that a layer that grows as it fades keeps to one.
    LayerPicture* fitting = nullptr;
    LayerPicture* largest = nullptr;
    for (LayerPicture& picture : layerPictures) {
        if (picture.taken) continue;
        if (glm::all(glm::lessThanEqual(size, picture.size)) && area(picture.size) <= 4 * area(rounded) &&
            (!fitting || area(picture.size) < area(fitting->size)))
            fitting = &picture;
        if (!largest || area(picture.size) > area(largest->size)) largest = &picture;
    }
    LayerPicture* picture = fitting;
    if (!picture) {
        picture =
            largest && area(largest->size) <= 4 * area(rounded) ? largest : &layerPictures.emplace_back();
        picture->size = glm::max(picture->size, rounded);
        picture->gpu = std::make_shared<GpuTexture>();
        picture->gpu->target.emplace();
        picture->gpu->bytes = std::size_t{4} * picture->size.x * picture->size.y;
        glBindTexture(GL_TEXTURE_2D, picture->gpu->handle.Name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, picture->size.x, picture->size.y);
        glBindFramebuffer(GL_FRAMEBUFFER, picture->gpu->target->framebuffer.Name());
        glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D,
                               picture->gpu->handle.Name(), 0);
    }
    picture->taken = true;
    picture->lastView = viewsBegun;
    return *picture;
}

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
        vertices.push_back({toClip * Vector4(vertex.position, 0, 1), color, {vertex.uv, glow * straight.a}});
        visible |= straight.a > 0;
        translucent |= straight.a < 1;
        tinted |= color != Vector4(1);
    }

    const std::span added = std::span(vertices).subspan(first);
    State state{.blended = brush.blend != Blend::Opaque || translucent};
    Rect footprint = visible ? Footprint(added) : Rect();
    if (brush.clip) {
        const Rect scissor = Scissor(*brush.clip, toWorld[3].z);
        const Rect clipped = Intersection(footprint, scissor);
        if (clipped != footprint) state.scissor = scissor;
        footprint = clipped;
    }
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
    batch.tinted |= tinted;
    return &batch;
}

GlPainter::Batch& GlPainter::ChooseBatch(State state, const Rect& footprint) {
    std::ptrdiff_t compared = 0;
    const auto layerBegins =
        batches.rend() - static_cast<std::ptrdiff_t>(openLayers.empty() ? 0 : openLayers.back().first);
    for (auto batch = batches.rbegin(); batch != layerBegins; ++batch) {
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
    if (clip.width <= 0 || clip.height <= 0) return {};
    return Intersection(Rect::FromCorners(glm::min(a, b), glm::max(a, b)), view.viewport);
}

Vector2 GlPainter::ToPixels(Vector4 clipPosition) const {
    return view.viewport.Min() + (Vector2(clipPosition) / clipPosition.w + 1.f) / 2.f * view.viewport.Size();
}

void GlPainter::BindTarget() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    Gl::SetViewport(view.viewport);
    Gl::ResetState();
}

void GlPainter::Apply(const Batch& batch, Vector2 origin) const {
    const State& state = batch.state;
    if (state.texture) {
        (batch.tinted ? tintedProgram : plainProgram).Use();
        glBindTexture(GL_TEXTURE_2D, state.texture->handle.Name());
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                        state.mipmapped ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    } else {
        untexturedProgram.Use();
    }
    (state.blended ? glEnable : glDisable)(GL_BLEND);
    if (!state.scissor) return Gl::SetScissor(std::nullopt);
    Gl::SetScissor(Rect{state.scissor->x - origin.x, state.scissor->y - origin.y, state.scissor->width,
                        state.scissor->height});
}

void GlPainter::DrawBatches(std::span<const Batch> drawn, GLuint target, Vector2 origin) {
    indices.clear();
    for (const Batch& batch : drawn)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    geometry.SetVertices(std::as_bytes(std::span(vertices)), GL_STREAM_DRAW);
    geometry.SetIndices(indices, GL_STREAM_DRAW);

    glBindFramebuffer(GL_FRAMEBUFFER, target);
    Gl::ResetState();
    Gl::SetViewport(
        {view.viewport.x - origin.x, view.viewport.y - origin.y, view.viewport.width, view.viewport.height});
    if (target == framebuffer && view.camera && !view.camera->orthographic) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
        glDepthMask(GL_FALSE);
    }
    std::size_t firstIndex = 0;
    for (const Batch& batch : drawn) {
        Apply(batch, origin);
        geometry.Draw(firstIndex, batch.indices.size());
        firstIndex += batch.indices.size();
    }
}

void GlPainter::Flush() {
    if (batches.empty()) return;
    DrawBatches(batches, framebuffer, {});
    vertices.clear();
    batches.clear();
    openLayers.clear();
    for (LayerPicture& picture : layerPictures) picture.taken = false;
}

}  // namespace Engine
