/*
 * Places a sprite in the world as quads around its pivot. Area gives the rectangle in local units
 * and ToWorld the transform with any flips; GetBounds and Draw share both, so the bounds match
 * what is drawn.
 */
#include "Engine/Rendering/SpriteRenderer.h"

namespace Engine {

ENGINE_REGISTER(SpriteRenderer);

void SpriteRenderer::Describe(Schema<SpriteRenderer>& schema) {
    schema.Inherit<Renderer>()
        .Field("sprite", &SpriteRenderer::sprite)
        .Field("color", &SpriteRenderer::color)
        .Field("flipX", &SpriteRenderer::flipX)
        .Field("flipY", &SpriteRenderer::flipY)
        .Field("size", &SpriteRenderer::size);
}

Bounds SpriteRenderer::GetBounds() const {
    // Area dereferences the sprite, so it must not be called without one.
    const Rect area = sprite ? Area() : Rect();
    return Bounds{{area.Min(), 0}, {area.Max(), 0}}.Transformed(ToWorld());
}

void SpriteRenderer::Draw(Painter& painter) {
    if (!sprite) return;
    Brush brush = MakeBrush();
    brush.texture = sprite->GetTexture().get();
    // Any blend other than Alpha is left as the material chose it.
    if (sprite->IsOpaque() && brush.blend == Blend::Alpha) brush.blend = Blend::Opaque;

    quads.clear();
    if (size == Vector2()) {
        AddQuad(quads, Area(), sprite->Uv(), color);
    } else {
        sprite->AddSliced(quads, Area(), color, 1 / Sprite::pixelsPerUnit);
    }
    painter.DrawQuads(brush, ToWorld(), quads);
}

Rect SpriteRenderer::Area() const {
    const Vector2 own = sprite->Size() / Sprite::pixelsPerUnit;
    // Each axis falls back by itself: a size of (3, 0) with artwork 120 pixels high at density 1
    // gives 3 by 2 units.
    const Vector2 shown(size.x > 0 ? size.x : own.x, size.y > 0 ? size.y : own.y);
    return Rect::FromCorners(-sprite->Pivot() * shown, (1.f - sprite->Pivot()) * shown);
}

Matrix4 SpriteRenderer::ToWorld() const {
    Matrix4 toWorld = GetTransform().LocalToWorld();
    // Negates only the x axis, not the translation, so the sprite mirrors about its pivot and
    // stays in place.
    if (flipX) toWorld[0] = -toWorld[0];
    if (flipY) toWorld[1] = -toWorld[1];
    return toWorld;
}

}  // namespace Engine
