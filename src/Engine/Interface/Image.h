#pragma once

#include "Engine/Interface/Graphic.h"

namespace Engine {

/// Shows a sprite across its rectangle, sliced if the sprite has a border; without one, plain colour.
class Image : public Graphic {
public:
    /// Where the part that is shown begins, and which way it grows.
    enum class Fill { None, FromLeft, FromRight, FromBottom, FromTop, Clockwise, CounterClockwise };

    static void Describe(Schema<Image>& schema);

    bool IsFilled() const { return fill != Fill::None; }
    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.f, 1.f); }

    /// Gives the rectangle the sprite's size, and stops it stretching with its parent.
    void SetNativeSize();

    void BuildMesh(GraphicMesh& mesh) override;
    float PreferredSize(Dimension dimension) override;

    AssetPtr<Sprite> sprite;
    bool preserveAspect = false;  // as large as fits, unsliced
    float borderScale = 1;
    Fill fill = Fill::None;
    float fillOrigin = 0;  // where a round fill begins, in degrees clockwise from the top

private:
    Rect Area() const;
    void CutToFill(GraphicMesh& mesh, const Rect& area) const;

    float fillAmount = 1;
};

/// Shows a whole texture, such as one that a camera draws into; without one, nothing.
class RawImage : public Graphic {
public:
    static void Describe(Schema<RawImage>& schema);

    void BuildMesh(GraphicMesh& mesh) override;

    AssetPtr<Texture> texture;
};

}  // namespace Engine
