/*
 * Flattens a figure's hierarchy into one list of coloured triangles in view space. Build first
 * walks the transforms, recording a matrix for each and collecting the renderers, and only then
 * adds parts, because a part may hang on a bone that is reached after its renderer. Each part
 * contributes its surface, an optional inflated hull that shows as an outline, and patches laid
 * over it. Triangles are culled here, so the result holds for one camera and must be rebuilt when
 * the view or the pose changes.
 */
#include "Engine/Figures/FigureMesh.h"

#include <algorithm>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Figures/Figure.h"
#include "Engine/Rendering/Camera.h"

namespace Engine {
namespace {

constexpr float closeUpPixelsPerUnit = 100;

/// Of a hull, only the rim can show. Where it faces away from the viewer by more than this cosine, it is
/// hidden behind the part itself, even if that curves somewhat more sharply than its radius suggests.
float HiddenHull(float radius, float width) {
    // Radius 1 and width 0.1 give 1 / 1.14, about 0.877, and so a cosine of about 0.48. A radius
    // of 0 gives 1, which hides practically nothing.
    const float covered = width > 0 ? radius / (radius + 1.4f * width) : 1;
    return std::sqrt(1 - covered * covered);
}

Matrix4 Compose(Vector3 position, Quaternion rotation, Vector3 scale) {
    Matrix4 matrix = glm::scale(glm::mat4_cast(rotation), scale);
    matrix[3] = Vector4(position, 1);
    return matrix;
}

/// A coat covers by its alpha, and leaves what it covers as transparent as it was.
Color Coated(Color base, Color coat, float share) {
    return Mix(base, {coat.r, coat.g, coat.b, base.a}, coat.a * share);
}

glm::u8vec4 ToBytes(Vector4 channels) {
    // Adding 0.5 makes the truncating conversion round: 0.5 becomes 128.
    return glm::clamp(channels, 0.f, 1.f) * 255.f + 0.5f;
}

}  // namespace

/// What a renderer's material and overrides do to the colours of its parts.
class FigureMesh::Look {
public:
    explicit Look(const FigureRenderer& renderer)
        : palette(renderer.GetMaterial()->properties),
          brush(renderer.GetMaterial()->MakeBrush(renderer.GetPropertyBlock())),
          shade(palette.Find(Properties::shadeColor).value_or(Vector4(1))),
          angriness(std::clamp(renderer.GetProperty(Properties::angriness).x, 0.f, 1.f)),
          outlineWidth(renderer.GetProperty(Properties::outlineWidth).x) {}

    Color Of(const FigurePart& part, const Paint& band = {}) const {
        // A band without a colour falls back to the part's, and that to the default Color. A
        // missing flush coats the colour with itself, which changes nothing however high the
        // angriness.
        const Color color = band.From(palette).value_or(part.color.From(palette).value_or(Color()));
        return Coated(color, part.flush.From(palette).value_or(color), angriness);
    }

    Vertex Ink() const { return Colors(palette.GetColor(Properties::outlineColor), false, 0); }

    Vertex Colors(Color color, bool shaded, float shine) const {
        const Color tinted = color * brush.tint;
        const auto glowing = [&](Vector3 rgb) {
            // The colour is multiplied by its alpha here, after the glow is mixed in, so a faded
            // part glows less too.
            return glm::mix(rgb, Vector3(1), brush.emission * Brush::emissionStrength) * tinted.a;
        };
        const Vector3 lit = tinted.ToVector();
        return {.lit = ToBytes({glowing(lit), tinted.a}),
                .shaded = ToBytes({glowing(shaded ? lit * shade : lit), shine})};
    }

    const MaterialPropertyBlock& palette;
    const Brush brush;
    const Vector3 shade;
    const float angriness;
    const float outlineWidth;
};

void FigureMesh::Build(const Figure& figure, const Camera& camera) {
    vertices.clear();
    indices.clear();
    poses.clear();
    renderers.clear();
    orthographic = camera.orthographic;

    const Transform& root = figure.GetTransform();
    const Vector3 scale = root.LossyScale();
    unit = std::abs(scale.x);
    const Matrix4 worldToView = camera.WorldToView();
    const Vector3 origin = MultiplyPoint(worldToView, root.Position());
    // For an orthographic camera this is the size on the screen: a projection factor of 0.2 at
    // 1000 pixels of height gives 100 per unit, just not a close-up. Perspective also divides by
    // the distance, which the next line moves to the other side of the comparison, so a distance
    // of 0 does no harm.
    const float pixelsPerUnit = unit * camera.Projection()[1].y * camera.PixelRect().height / 2;
    const bool closeUp = pixelsPerUnit > closeUpPixelsPerUnit * (orthographic ? 1 : std::abs(origin.z));
    fineness = closeUp ? Fineness::CloseUp : Fineness::Plain;

    const Quaternion lean = FromEuler({orthographic ? -figure.tilt : 0, 0, 0});
    // The z scale gives way to the width, which undoes flattening. The lean comes last, in view
    // space, and turns the figure about its own origin, which stays in place.
    Pose(root,
         Compose(origin, lean * glm::quat_cast(worldToView) * root.Rotation(), {scale.x, scale.y, unit}));
    for (FigureRenderer* renderer : renderers) AddRenderer(*renderer);

    // Starts inside out so that the vertices alone decide the bounds.
    bounds = {Vector3(std::numeric_limits<float>::max()), Vector3(std::numeric_limits<float>::lowest())};
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
}

/// Goes by local placements, since the world's have been flattened.
void FigureMesh::Pose(const Transform& transform, const Matrix4& toView) {
    poses.emplace_back(&transform, toView);
    for (const auto& component : transform.GetGameObject().Components()) {
        auto* renderer = dynamic_cast<FigureRenderer*>(component.get());
        if (renderer && renderer->IsActiveAndEnabled()) renderers.push_back(renderer);
    }
    for (const Transform* child : transform.Children()) {
        // The object's own flag is enough, since the walk never goes below an inactive child.
        if (!child->GetGameObject().IsActiveSelf()) continue;
        Pose(*child, toView * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()));
    }
}

void FigureMesh::AddRenderer(FigureRenderer& renderer) {
    const Look look(renderer);
    if (look.brush.tint.a <= 0) return;
    for (const FigureRenderer::Worn& worn : renderer.WornParts(fineness)) {
        const auto pose = std::ranges::find(poses, worn.bone.Get(), &decltype(poses)::value_type::first);
        // A bone that is gone, inactive or outside the figure has no pose, and its part is left
        // out. So is one scaled to nothing, as AddVertices must invert the matrix.
        if (pose != poses.end() && glm::determinant(pose->second) != 0) AddPart(worn, pose->second, look);
    }
}

void FigureMesh::AddPart(const FigureRenderer::Worn& worn, const Matrix4& toView, const Look& look) {
    const FigurePart& part = *worn.part;
    const Primitive& surface = worn.Surface();
    // A mirroring matrix reverses the winding of every triangle, so the facing tests below are
    // compared with this flag.
    const bool insideOut = glm::determinant(toView) < 0;
    const auto paint = [&](int index, const Vertex& colors) {
        vertices[index].lit = colors.lit;
        vertices[index].shaded = colors.shaded;
    };

    bandColors.clear();
    for (const Paint& band : part.bands)
        bandColors.push_back(look.Colors(look.Of(part, band), part.shaded, part.shine));
    // The part's own colour goes last, and the index below is capped to it: with two bands, a
    // vertex of band 5 takes entry 2.
    bandColors.push_back(look.Colors(look.Of(part), part.shaded, part.shine));

    const int count = std::ssize(surface.vertices);
    const int first = AddVertices(surface, toView, 0);
    for (int i = 0; i < count; ++i)
        paint(first + i, bandColors[std::min<std::size_t>(surface.vertices[i].band, part.bands.size())]);

    const float width = look.outlineWidth * part.outline * unit;
    const int hull = width > 0 ? AddHull(first, count, width, look.Ink()) : -1;
    // In a close-up, the limit of 1 keeps practically the whole far side of the hull, at the cost
    // of more triangles.
    const float hiddenHull = fineness == Fineness::CloseUp ? 1 : HiddenHull(part.radius * unit, width);
    const auto nearRim = [&](int corner) {
        const Vertex& vertex = vertices[first + corner];
        return glm::dot(vertex.normal, SightLine(vertex.position)) < hiddenHull;
    };
    // The surface keeps the triangles that face the viewer and the hull those that face away, so
    // the hull shows only where it sticks out behind the surface. One corner near the rim is
    // enough to keep a hull triangle.
    for (const Primitive::Triangle& triangle : surface.triangles) {
        if (FacesViewer(triangle, first) != insideOut) AddTriangle(triangle, first);
        if (hull >= 0 && std::ranges::any_of(triangle, nearRim) && FacesViewer(triangle, hull) == insideOut)
            AddTriangle(triangle, hull);
    }

    for (const Patch& patch : worn.patches) {
        const auto color = patch.paint->From(look.palette);
        if (!color) continue;
        // A patch covers by its alpha times what is not faded: alpha 0.8 and fade 0.25 cover 0.6.
        // Beneath it lies the part's own colour, not that of a band.
        const Vertex colors = look.Colors(Coated(look.Of(part), *color, 1 - patch.fade), part.shaded, 0);
        const int start = AddVertices(patch.surface, toView, patch.lift * unit);
        for (int i = start; i < std::ssize(vertices); ++i) paint(i, colors);
        for (const Primitive::Triangle& triangle : patch.surface.triangles) {
            if (FacesViewer(triangle, start) != insideOut) AddTriangle(triangle, start);
        }
    }
}

int FigureMesh::AddVertices(const Primitive& surface, const Matrix4& toView, float lift) {
    const int first = std::ssize(vertices);
    const glm::mat3 forNormals = glm::transpose(glm::inverse(glm::mat3(toView)));
    for (const Primitive::Vertex& vertex : surface.vertices) {
        const Vector3 position = MultiplyPoint(toView, vertex.position);
        // Lift moves a vertex toward the viewer along its own line of sight, so a patch comes in
        // front of the surface without shifting on the screen. The inverse transpose keeps normals
        // upright under uneven scales.
        vertices.push_back({position - SightLine(position) * lift, Normalized(forNormals * vertex.normal)});
    }
    return first;
}

// Copies the vertices in their order, so the surface's triangles serve the hull with another base
// index. Since they are already in view space, a bone's uneven scale does not distort the width.
int FigureMesh::AddHull(int first, int count, float width, const Vertex& ink) {
    const int hull = std::ssize(vertices);
    for (int i = first; i < first + count; ++i) {
        const Vertex inner = vertices[i];
        vertices.push_back({inner.position + inner.normal * width, inner.normal, ink.lit, ink.shaded});
    }
    return hull;
}

void FigureMesh::AddTriangle(const Primitive::Triangle& triangle, int first) {
    for (const int corner : triangle) indices.push_back(first + corner);
}

bool FigureMesh::FacesViewer(const Primitive::Triangle& triangle, int first) const {
    const Vector3 a = vertices[first + triangle[0]].position;
    const Vector3 b = vertices[first + triangle[1]].position;
    const Vector3 c = vertices[first + triangle[2]].position;
    // The normal from the winding must point against the line of sight. A triangle seen edge-on
    // gives 0 and counts as not facing.
    return glm::dot(glm::cross(b - a, c - a), SightLine(a)) < 0;
}

Vector3 FigureMesh::SightLine(Vector3 point) const {
    // The camera sits at the origin of view space, so in perspective the point itself is the
    // direction to it.
    return orthographic ? Axis::forward : Normalized(point);
}

}  // namespace Engine
