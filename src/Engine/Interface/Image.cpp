/*
 * Builds the quads for a sprite, a plain rectangle or a whole texture. Image makes its full shape
 * first, over the area that Area allows, and then CutToFill trims it with one straight cut or, for
 * round fills, two wedges. Because the cut comes last, slicing and texture coordinates stay as in
 * the full picture.
 */
#include "Engine/Interface/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

/// Keeps the wedge from one angle clockwise to another, in degrees from the top, at most a half turn on.
void CutWedge(GraphicMesh& mesh, const Rect& area, float from, float to) {
    // The angles are those of a square, stretched with the area.
    const auto clockwiseOf = [&](float degrees) {
        const float angle = glm::radians(degrees);
        // At right angles to the ray at that angle, pointing clockwise: at 0 it points right, at
        // 90 down. Swapping width and height makes 45 degrees run through the corner of any area.
        return Vector2(std::cos(angle) * area.height, -std::sin(angle) * area.width);
    };
    mesh.Cut(area.Center(), clockwiseOf(from));
    mesh.Cut(area.Center(), -clockwiseOf(to));
}

void CutSector(GraphicMesh& mesh, const Rect& area, float from, float sweep) {
    // Two cuts can leave no more than a half turn, so a sweep of 270 becomes two wedges of 135.
    // The copy must be taken before the first is cut.
    GraphicMesh second = mesh;
    CutWedge(mesh, area, from, from + sweep / 2);
    CutWedge(second, area, from + sweep / 2, from + sweep);
    mesh.vertices.insert(mesh.vertices.end(), second.vertices.begin(), second.vertices.end());
}

}  // namespace

ENGINE_REGISTER(Image);
ENGINE_REGISTER(RawImage);

void Image::Describe(Schema<Image>& schema) {
    schema.Inherit<Graphic>()
        .Field("sprite", &Image::sprite)
        .Field("preserveAspect", &Image::preserveAspect)
        .Field("borderScale", &Image::borderScale)
        .Field("fill", &Image::fill)
        .Field("fillOrigin", &Image::fillOrigin)
        .Property("fillAmount", &Image::FillAmount, &Image::SetFillAmount)
        .Method("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = GetRectTransform();
    // With the anchors together, the size delta is the whole size.
    rect.SetAnchorMax(rect.AnchorMin());
    rect.SetSizeDelta(sprite->Size());
}

void Image::BuildMesh(GraphicMesh& mesh) {
    const Rect area = Area();
    if (area.width <= 0 || area.height <= 0 || (IsFilled() && fillAmount == 0)) return;
    if (!sprite) {
        mesh.AddQuad(area);
    } else if (preserveAspect) {
        mesh.AddQuad(area, sprite->Uv());
    } else {
        sprite->AddSliced(mesh.vertices, area, Color::white, borderScale);
    }
    if (sprite) mesh.texture = sprite->GetTexture().get();
    if (fillAmount < 1) CutToFill(mesh, area);
}

float Image::PreferredSize(Dimension dimension) {
    if (!sprite) return 0;
    // What is sliced is a backing for something else, and needs only room for its border.
    const Vector4 border = sprite->Border() * borderScale;
    // Opposite borders lie two places apart: 8 on the left and right at a scale of 2 need 32
    // across.
    return border == Vector4() ? sprite->Size()[dimension] : border[dimension] + border[dimension + 2];
}

Rect Image::Area() const {
    const Rect& rect = GetRect();
    if (!sprite || !preserveAspect) return rect;
    // A sprite of 50 by 50 in 200 by 100 has ratios 4 and 2, and is shown at 100 by 100 with its
    // pivot on that of the rectangle.
    const Vector2 ratio = rect.Size() / sprite->Size();
    const Vector2 size = sprite->Size() * std::min(ratio.x, ratio.y);
    const Vector2 min = -size * GetRectTransform().Pivot();
    return Rect::FromCorners(min, min + size);
}

void Image::CutToFill(GraphicMesh& mesh, const Rect& area) const {
    // A straight fill uses one coordinate of this: a quarter of 200 from the left keeps the first
    // 50.
    const Vector2 shown = area.Size() * fillAmount;
    const float sweep = 360 * fillAmount;
    switch (fill) {
        case Fill::None: return;
        case Fill::FromLeft: return mesh.Cut(area.Min() + shown, {-1, 0});
        case Fill::FromRight: return mesh.Cut(area.Max() - shown, {1, 0});
        case Fill::FromBottom: return mesh.Cut(area.Min() + shown, {0, -1});
        case Fill::FromTop: return mesh.Cut(area.Max() - shown, {0, 1});
        case Fill::Clockwise: return CutSector(mesh, area, fillOrigin, sweep);
        // Starts one sweep back so that it ends at the origin: a quarter from the top covers -90
        // to 0.
        case Fill::CounterClockwise: return CutSector(mesh, area, fillOrigin - sweep, sweep);
    }
}

void RawImage::Describe(Schema<RawImage>& schema) {
    schema.Inherit<Graphic>().Field("texture", &RawImage::texture);
}

void RawImage::BuildMesh(GraphicMesh& mesh) {
    mesh.texture = texture.get();
    // No quads without a texture, or it would show as plain colour.
    if (texture) mesh.AddQuad(GetRect());
}

}  // namespace Engine
