#pragma once

#include "Engine/Interface/Graphic.h"
#include "Engine/Text/Lettering.h"

namespace Engine {

/// A label, in any script. Its text is in reading order and may hold the tags of RichText. Any field may
/// be changed at any time: it is laid out again when next needed, with or without a window.
class Text : public Graphic {
public:
    /// Where the block of lines lies in the rectangle. Inside a block on the left, the lines of a
    /// right-to-left paragraph are flush right.
    enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };
    enum class FontStyle { Normal, Bold, Italic, BoldItalic };

    static void Describe(Schema<Text>& schema);

    void SetText(std::string value) { text = std::move(value); }

    /// As it is shown: wrapped to the rectangle, at the size that fits.
    const TextLayout& GetLayout();

    /// The box of each character, line by line in reading order, in the space of the rectangle.
    std::vector<Rect> CharacterBoxes();

    /// The place between two characters, as an offset into the text, that is nearest to a point.
    int OffsetNear(Vector2 point);

    /// At the full font size: the width without wrapping, and the height at the rectangle's width.
    float PreferredSize(Dimension dimension) override;

    void BuildMesh(GraphicMesh& mesh) override;

    /// `color` is only for letters that have none of their own, but its alpha fades everything.
    Color Tint() const override { return {1, 1, 1, color.a}; }

    std::string text;
    AssetPtr<Font> font;                  // none: the usual one
    AssetPtr<FontMaterial> fontMaterial;  // none: no outline or shadow
    float fontSize = 24;
    FontStyle fontStyle = FontStyle::Normal;
    Alignment alignment = Alignment::Center;
    TextDirection direction = TextDirection::Auto;
    float lineSpacing = 1;
    bool richText = true;
    bool wrap = true;
    bool bestFit = false;  // it shrinks, down to `minFontSize`, until it fits with its words whole
    float minFontSize = 10;
    std::optional<int> caret;  // the offset into the text at which one is drawn

private:
    TextFormat UnwrappedFormat() const;
    Vector2 Anchor() const;

    /// Where the top left corner of the layout lies.
    Vector2 Origin();

    void Refresh();
    TextLayout Wrapped(float size) const;
    TextLayout Fitted() const;
    Vector2 SnapToPixels(Vector2 origin, const GraphicMesh& mesh);
    void AddCaret(GraphicMesh& mesh, Vector2 origin, Color faceColor);

    /// What has been worked out, each part beside what it depends on.
    struct Cache {
        std::string text;
        TextFormat format;
        std::optional<TextLayout> unwrapped;
        float wrapWidth = 0;
        std::optional<TextLayout> wrapped;
        Vector3 room;  // the rectangle's size, and the least font size
        std::optional<TextLayout> shown;
        AssetPtr<FontMaterial> material;
        Lettering lettering;
    } cache;
    std::optional<Vector2> lastPixel;  // of the origin, when it was last drawn
};

}  // namespace Engine
