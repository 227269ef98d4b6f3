#pragma once

#include "Engine/Maths/Bounds.h"
#include "Engine/Rendering/Renderer.h"

namespace Engine {

/// Shows a sprite in the world, with its pivot on the object.
class SpriteRenderer : public Renderer {
public:
    static void Describe(Schema<SpriteRenderer>& schema);

    /// In the world. Without a sprite, just the object's position.
    Bounds GetBounds() const;

    void Draw(Painter& painter) override;

    AssetPtr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    Vector2 size;  // in units, to which the sprite is stretched within its border; 0: the sprite's own

private:
    Rect Area() const;
    Matrix4 ToWorld() const;

    std::vector<Vertex> quads;  // kept only for its memory
};

}  // namespace Engine
