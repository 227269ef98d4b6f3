#include "Engine/Figures/FigureStudio.h"

#include <algorithm>
#include <limits>
#include <string>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Roster.h"
#include "Engine/Figures/Figure.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Drawing.h"

namespace Engine {
namespace {

// Figures drawn at twice their size and shrunk are as smooth as four samples a pixel would make them.
constexpr float enlargement = 2;

// The most that a sheet holds, which at 1280 by 720 is a floor's passengers but at its busiest. A figure
// too large for it at twice its size is drawn smaller on it; on a large screen, so much smaller that it
// would blur, so there the sheet may be larger.
constexpr int sheetSide = 1024;
constexpr int largeScreen = 2048;
constexpr int largeSheetSide = 2048;
constexpr int sheetStep = 128;

constexpr std::string_view toonVertex = R"(
layout(location = 0) in vec4 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 litColor;
layout(location = 3) in vec4 shadedColor;
out vec3 facing;
flat out vec4 lit;
flat out vec4 shaded;
void main() {
    gl_Position = position;
    facing = normal;
    lit = litColor;
    shaded = shadedColor;
})";

constexpr std::string_view toonFragment = R"(
const vec3 light = vec3(-0.48, 0.5, -0.72);
const vec3 glint = vec3(-0.4, 0.68, -0.614);
in vec3 facing;
flat in vec4 lit;
flat in vec4 shaded;
out vec4 color;
void main() {
    vec3 normal = normalize(facing);
    vec3 tone = mix(shaded.rgb, lit.rgb, clamp((dot(normal, light) - 0.2) * 25.0, 0.0, 1.0));
    color = vec4(mix(tone, vec3(lit.a), shaded.a * step(0.965, dot(normal, glint))), lit.a);
})";

constexpr std::string_view pasteVertex = R"(
uniform vec4 place;
uniform vec4 source;
layout(location = 0) in vec2 corner;
out vec2 uv;
void main() {
    gl_Position = vec4((place.xy + place.zw * corner) * 2.0 - 1.0, 0.0, 1.0);
    uv = source.xy + source.zw * corner;
})";

// Twice as large on the sheet, a pixel's centre lies between four texels, so one filtered read averages
// them.
constexpr std::string_view pasteFragment = R"(
uniform sampler2D colors;
uniform highp sampler2D depths;
in vec2 uv;
out vec4 color;
void main() {
    color = texture(colors, uv);
#ifdef WITH_DEPTH
    vec2 reach = 0.4 / vec2(textureSize(depths, 0));
    vec2 across = vec2(reach.x, -reach.y);
    gl_FragDepth = min(min(texture(depths, uv + reach).r, texture(depths, uv - reach).r),
                       min(texture(depths, uv + across).r, texture(depths, uv - across).r));
#endif
})";

/// The pixels of the viewport that a box in the camera's space may touch. `cut` tells whether some of
/// the box lies beyond them.
glm::ivec4 Coverage(const Bounds& bounds, const View& view, bool& cut) {
    const Vector2 size = view.viewport.Size();
    cut = true;
    if (!view.camera->orthographic && bounds.min.z < view.camera->nearClipPlane)
        return bounds.max.z < view.camera->nearClipPlane ? glm::ivec4() : glm::ivec4(0, 0, size);

    const Matrix4 projection = view.camera->Projection();
    Vector2 low(std::numeric_limits<float>::max());
    Vector2 high = -low;
    for (int corner = 0; corner < 8; ++corner) {
        const glm::bvec3 far(corner & 1, corner & 2, corner & 4);
        const Vector4 clip = projection * Vector4(glm::mix(bounds.min, bounds.max, far), 1);
        const Vector2 fraction = Vector2(clip) / clip.w * 0.5f + 0.5f;
        low = glm::min(low, fraction);
        high = glm::max(high, fraction);
    }
    cut = glm::any(glm::lessThan(low, Vector2(0))) || glm::any(glm::greaterThan(high, Vector2(1)));
    low = glm::floor(glm::clamp(low, 0.f, 1.f) * size);
    high = glm::max(low, glm::ceil(glm::clamp(high, 0.f, 1.f) * size));
    return {low, high - low};
}

/// Takes the clip space of a tile to that of the whole sheet.
Matrix4 SheetPlacement(glm::ivec4 onSheet, Vector2Int sheetSize) {
    const Vector2 size = Vector2(onSheet.z, onSheet.w) / Vector2(sheetSize);
    const Vector2 centre =
        (2.f * Vector2(onSheet.x, onSheet.y) + Vector2(onSheet.z, onSheet.w)) / Vector2(sheetSize) - 1.f;
    return glm::scale(glm::translate(Matrix4(), {centre, 0}), {size, 1});
}

/// Makes the figure's part of the view fill the clip space.
Matrix4 TileProjection(const Bounds& bounds, Vector4 inView, const View& view) {
    Matrix4 projection = view.camera->Projection();
    if (view.camera->orthographic) {
        projection[2].z = 2 / (bounds.Size().z + 1);
        projection[3].z = -bounds.Center().z * projection[2].z;
    }
    const Vector2 size = Vector2(inView.z, inView.w) / view.viewport.Size();
    const Vector2 centre = 2.f * Vector2(inView) / view.viewport.Size() + size - 1.f;
    return glm::translate(glm::scale(Matrix4(), {1.f / size, 1}), {-centre, 0}) * projection;
}

void Allocate(GLuint texture, GLint internalFormat, GLenum format, GLenum type, GLint filter,
              Vector2Int size) {
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, internalFormat, size.x, size.y, 0, format, type, nullptr);
    for (const GLenum scaling : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, scaling, filter);
    for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T})
        glTexParameteri(GL_TEXTURE_2D, axis, GL_CLAMP_TO_EDGE);
}

void SetFractions(GLint uniform, Vector4 rectangle, Vector2 whole) {
    glUniform4fv(uniform, 1, glm::value_ptr(rectangle / Vector4(whole, whole)));
}

}  // namespace

FigureStudio::FigureStudio()
    : toon(toonVertex, toonFragment),
      paste(pasteVertex, pasteFragment),
      triangles(sizeof(SheetVertex), {{4, GL_FLOAT, offsetof(SheetVertex, position)},
                                      {3, GL_FLOAT, offsetof(SheetVertex, normal)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(SheetVertex, lit)},
                                      {4, GL_UNSIGNED_BYTE, offsetof(SheetVertex, shaded)}}),
      quad(sizeof(Vector2), {{2, GL_FLOAT, 0}}) {
    const std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    quad.SetVertices(std::as_bytes(std::span(corners)));
    quad.SetIndices(std::array<GLuint, 6>{0, 1, 2, 0, 2, 3});
}

void FigureStudio::Draw(const Figure& figure, Painter& painter) {
    const View& view = painter.GetView();
    if (gatheredFor != view.serial) Gather(view);
    const std::span gathered = Gathered();
    const auto found = std::ranges::find(gathered, &figure, &Tile::figure);
    Tile& tile = found != gathered.end() ? *found : AddTile(figure, view);
    if (tile.enlarged.x > 0 && tile.onSheet.z == 0) {
        LayOut(tile);
        painter.BeginDirectDrawing();
        DrawSheet(view);
    }
    tile.figure = nullptr;
    if (tile.enlarged.x == 0) return;
    painter.BeginDirectDrawing();
    Paste(tile, view);
}

/// Poses each figure that the camera sees once a view, however many sheets they take.
void FigureStudio::Gather(const View& view) {
    gatheredFor = view.serial;
    tileCount = 0;
    side = std::max(view.viewport.width, view.viewport.height) > largeScreen ? largeSheetSide : sheetSide;
    pastesDepth = !view.camera->orthographic;
    Global<Roster<Figure>>().ForEach([&](const Figure& figure) {
        if (figure.IsSeenBy(*view.camera)) AddTile(figure, view);
    });
}

FigureStudio::Tile& FigureStudio::AddTile(const Figure& figure, const View& view) {
    if (tileCount == tiles.size()) tiles.emplace_back();
    Tile& tile = tiles[tileCount++];
    tile.figure = &figure;
    tile.place = Drawing::PlaceInOrder(figure, view.camera->GetTransform().Forward());
    tile.mesh.Build(figure, *view.camera);
    tile.inView = tile.mesh.indices.empty() ? glm::ivec4() : Coverage(tile.mesh.bounds, view, tile.cut);
    tile.onSheet = {};
    const Vector2 size(tile.inView.z, tile.inView.w);
    const float scale = std::min(enlargement, static_cast<float>(side) / std::max({size.x, size.y, 1.f}));
    tile.enlarged =
        size.x > 0 && size.y > 0 ? glm::min(Vector2Int(glm::ceil(size * scale)), side) : Vector2Int();
    return tile;
}

/// Puts on the sheet the figure whose turn it is and as many of those that come after it as fit, so that
/// none is drawn on two sheets. Whoever finds no room waits for the next sheet.
void FigureStudio::LayOut(const Tile& first) {
    order.clear();
    for (std::size_t index = 0; index < tileCount; ++index) {
        Tile& tile = tiles[index];
        tile.onSheet = {};
        if (tile.figure && tile.enlarged.x > 0 && &tile != &first) order.push_back(index);
    }
    std::ranges::sort(order, {}, [&](std::size_t index) { return tiles[index].place; });
    order.insert(order.begin(), static_cast<std::size_t>(&first - tiles.data()));
    std::size_t fitting = 1;
    while (fitting < order.size() && Pack(std::span(order).first(fitting + 1), false)) ++fitting;
    Pack(std::span(order).first(fitting), true);
}

/// Fills shelves from the bottom, the tallest first, each on the lowest shelf with room. Says whether all
/// found some.
bool FigureStudio::Pack(std::span<const std::size_t> chosen, bool place) {
    byHeight.assign(chosen.begin(), chosen.end());
    std::ranges::stable_sort(byHeight, std::greater(),
                             [&](std::size_t index) { return tiles[index].enlarged.y; });
    shelves.clear();
    Vector2Int used;
    for (const std::size_t index : byHeight) {
        Tile& tile = tiles[index];
        const Vector2Int size = tile.enlarged;
        auto shelf = std::ranges::find_if(shelves, [&](const Shelf& shelf) {
            return shelf.height >= size.y && shelf.filled + size.x <= side;
        });
        if (shelf == shelves.end()) {
            const int bottom = shelves.empty() ? 0 : shelves.back().bottom + shelves.back().height;
            if (bottom + size.y > side) return false;
            shelf = shelves.insert(shelves.end(), {bottom, size.y, 0});
        }
        if (place) tile.onSheet = {shelf->filled, shelf->bottom, size};
        shelf->filled += size.x;
        used = glm::max(used, Vector2Int(shelf->filled, shelf->bottom + size.y));
    }
    if (place) GrowSheet(used);
    return true;
}

/// Seen by an orthographic camera, a tile's depth spans only its figure and a unit more, so 16 bits
/// part the nearest layers of a figure, a face's marks on their patch 0.0012 units apart, by dozens of
/// steps. A sheet whose depth is pasted into a perspective view needs as many bits as the screen's.
void FigureStudio::GrowSheet(Vector2Int size) {
    size = glm::max(sheetSize, (glm::max(size, 1) + sheetStep - 1) / sheetStep * sheetStep);
    const bool fine = sheetDepthIsFine || pastesDepth;
    if (size == sheetSize && fine == sheetDepthIsFine) return;
    sheetSize = size;
    sheetDepthIsFine = fine;
    Allocate(colors.Name(), GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, GL_LINEAR, size);
    if (fine) {
        Allocate(depths.Name(), GL_DEPTH_COMPONENT24, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, GL_NEAREST, size);
    } else {
        Allocate(depths.Name(), GL_DEPTH_COMPONENT16, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, GL_NEAREST,
                 size);
    }
}

/// Nothing is blended, so a figure that fades shows what is behind it and not its own insides.
void FigureStudio::DrawSheet(const View& view) {
    glBindFramebuffer(GL_FRAMEBUFFER, sheet.Name());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colors.Name(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths.Name(), 0);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    toon.Use();
    // A figure that reaches out of sight has parts beyond its tile, which only a viewport of the tile's
    // own keeps off its neighbours. All the others take one draw call.
    for (const Tile& tile : Gathered()) {
        if (!tile.figure || tile.onSheet.z == 0 || !tile.cut) continue;
        const std::pair<const FigureMesh*, Matrix4> alone{
            &tile.mesh, TileProjection(tile.mesh.bounds, tile.inView, view)};
        DrawMeshes({&alone, 1}, tile.onSheet);
    }
    onSheet.clear();
    for (const Tile& tile : Gathered()) {
        if (!tile.figure || tile.onSheet.z == 0 || tile.cut) continue;
        onSheet.emplace_back(&tile.mesh, SheetPlacement(tile.onSheet, sheetSize) *
                                             TileProjection(tile.mesh.bounds, tile.inView, view));
    }
    DrawMeshes(onSheet, {0, 0, sheetSize});
}

void FigureStudio::DrawMeshes(std::span<const std::pair<const FigureMesh*, Matrix4>> meshes,
                              glm::ivec4 viewport) {
    std::size_t vertexCount = 0;
    std::size_t indexCount = 0;
    for (const auto& [mesh, toClip] : meshes) {
        vertexCount += mesh->vertices.size();
        indexCount += mesh->indices.size();
    }
    if (indexCount == 0) return;
    // Written straight into GL's buffers: the sheet's vertices of a busy floor come to over a megabyte.
    const auto mapped = triangles.Map(vertexCount * sizeof(SheetVertex), indexCount);
    if (!mapped) {
        Log::Error("No room in GL for the figures' {} vertices", vertexCount);
        return;
    }
    const auto& [vertexBytes, indices] = *mapped;
    auto* vertex = reinterpret_cast<SheetVertex*>(vertexBytes.data());
    GLuint* index = indices.data();
    GLuint first = 0;
    for (const auto& [mesh, toClip] : meshes) {
        for (const FigureMesh::Vertex& from : mesh->vertices)
            *vertex++ = {toClip * Vector4(from.position, 1), from.normal, from.lit, from.shaded};
        for (const std::uint32_t corner : mesh->indices) *index++ = first + corner;
        first += static_cast<GLuint>(mesh->vertices.size());
    }
    triangles.Unmap();
    glViewport(viewport.x, viewport.y, viewport.z, viewport.w);
    triangles.Draw(0, indexCount);
}

void FigureStudio::Paste(const Tile& tile, const View& view) {
    const bool withDepth = !view.camera->orthographic;
    if (withDepth && !pasteWithDepth)
        pasteWithDepth.emplace(pasteVertex, "#define WITH_DEPTH" + std::string(pasteFragment));
    const Gl::Program& program = withDepth ? *pasteWithDepth : paste;
    program.Use();
    if (withDepth) {
        glEnable(GL_DEPTH_TEST);
        glUniform1i(program.Uniform("depths"), 1);
        glActiveTexture(GL_TEXTURE1);
        glBindTexture(GL_TEXTURE_2D, depths.Name());
        glActiveTexture(GL_TEXTURE0);
    }
    glBindTexture(GL_TEXTURE_2D, colors.Name());
    SetFractions(program.Uniform("place"), tile.inView, view.viewport.Size());
    SetFractions(program.Uniform("source"), tile.onSheet, sheetSize);
    quad.Draw(0, 6);
}

}  // namespace Engine
