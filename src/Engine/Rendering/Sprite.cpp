/*
 * Loads sprites and builds the quads of a sliced one. AddSliced cuts the target area and the
 * texture coordinates at matching margins, then pairs the nine cells of one grid with those of the
 * other.
 */
#include "Engine/Rendering/Sprite.h"

#include <array>

#include "Engine/Assets/Schema.h"

namespace Engine {
namespace {

/// The four lines that cut a rectangle in nine, as the corners where they cross on the diagonal.
std::array<Vector2, 4> Cuts(const Rect& whole, Vector2 lowMargin, Vector2 highMargin) {
    return {whole.Min(), whole.Min() + lowMargin, whole.Max() - highMargin, whole.Max()};
}

Rect Cell(const std::array<Vector2, 4>& cuts, int column, int row) {
    return Rect::FromCorners({cuts[column].x, cuts[row].y}, {cuts[column + 1].x, cuts[row + 1].y});
}

}  // namespace

ENGINE_REGISTER(Sprite);

void Sprite::Describe(Schema<Sprite>& schema) {
    schema.Field("texture", &Sprite::texture)
        .Field("rect", &Sprite::rect)
        .Field("pivot", &Sprite::pivot)
        .Field("border", &Sprite::border)
        .Field("density", &Sprite::density)
        .Field("opaque", &Sprite::opaque);
}

// The parameter has been moved from by the time rect is set, so texture here is the member, which
// is declared before rect and thus set first.
Sprite::Sprite(AssetPtr<Texture> whole)
    : texture(std::move(whole)), rect(Rect::FromCorners({}, texture->Size())) {}

void Sprite::OnLoaded(const DataNode& source) {
    if (!texture) source.Fail("a sprite needs a texture");
    if (density <= 0) source.Fail("a sprite's density must be above 0");
    // Needs the texture check above, since it asks the texture for its size.
    if (rect == Rect()) rect = Rect::FromCorners({}, texture->Size());
}

void Sprite::AddSliced(std::vector<Vertex>& quads, const Rect& area, Color color, float scale) const {
    const Vector2 low(border.x, border.y);
    const Vector2 high(border.z, border.w);
    const Vector2 texel = 1.f / Vector2(texture->Size());
    // Turns border texels into area units, each axis by itself. Margins of 10 and 10 at scale and
    // density 1 keep a factor of 1 in an area 100 wide, but get 12 / 20 = 0.6 in one 12 wide: 6
    // each, with no middle. The tiny minimum avoids dividing by zero without a border.
    const Vector2 fit = glm::clamp(area.Size() / glm::max(low + high, 1e-5f), 0.f, scale / density);
    const auto places = Cuts(area, low * fit, high * fit);
    const auto uvs = Cuts(Uv(), low * texel, high * texel);

    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect place = Cell(places, column, row);
            // Skips cells with no extent, such as those of a missing margin or a squeezed-out
            // middle.
            if (place.width > 0 && place.height > 0) AddQuad(quads, place, Cell(uvs, column, row), color);
        }
    }
}

}  // namespace Engine
