/*
 * Loads a scene with one label, then reads its layout or draws it into a mesh whose vertices show
 * glyph places, colours and sharpness. Draw steps a frame before it builds the mesh, so a run of
 * calls stands for a run of frames in which the scale changes or rests. The glyphs come from one
 * global atlas, which the last test fills up.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Global.h"
#include "Engine/Interface/Text.h"
#include "Engine/Text/GlyphAtlas.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

class TextTest : public EngineTest {
protected:
    Text& MakeLabel(std::string_view fields) {
        LoadScene(fmt::format("- {{ name: Label, rect: {{ size: [200, 60] }}, Text: {{ {} }} }}", fields));
        return Get<Text>("Label");
    }

    /// Steps a frame, and builds the label's mesh for that many pixels to a unit.
    GraphicMesh Draw(Text& label, float scale) {
        Step();
        GraphicMesh mesh{.toWorld = glm::scale(Matrix4(1), Vector3(scale)), .view = &view};
        label.BuildMesh(mesh);
        return mesh;
    }

    static float TexelsHigh(const GraphicMesh& mesh) {
        // Vertices 0 and 1 are the lower and upper end of the first glyph's side. Their uv run
        // from 0 to 1, so the atlas height turns the difference into texels.
        return (mesh.vertices[1].uv.y - mesh.vertices[0].uv.y) * static_cast<float>(mesh.texture->Size().y);
    }

    const View view{.worldToClip = Matrix4(1), .viewport = {-1, -1, 2, 2}};
};

TEST_F(TextTest, MeasuresFollowTheTextAndTheRectangle) {
    Text& label = MakeLabel("text: Gate, fontSize: 20, alignment: TopLeft");
    const float width = label.PreferredSize(horizontal);
    // The 200 by 60 rectangle is centred on the origin, so its top left is (-100, 30). A line at
    // size 20 is 25 high, which puts the first box's bottom at 30 - 25 = 5.
    EXPECT_EQ(label.CharacterBoxes().front().Min(), Vector2(-100, 5));
    EXPECT_NEAR(label.CharacterBoxes().back().Max().x, width - 100, 0.01f);

    label.text = "Gate Gate";
    EXPECT_EQ(label.PreferredSize(vertical), 25);
    // One and a half times the width of "Gate" holds one word but not two, so the text wraps to
    // two lines of 25.
    label.GetRectTransform().SetSize({width * 1.5f, 60});
    EXPECT_EQ(label.PreferredSize(vertical), 50);
    label.GetRectTransform().SetSize({label.PreferredSize(horizontal), 60});
    EXPECT_EQ(label.GetLayout().lines.size(), 1);
}

TEST_F(TextTest, BestFitShrinksUntilWholeWordsFit) {
    Text& label = MakeLabel("text: Sicherheitskontrolle, fontSize: 24, bestFit: true");
    EXPECT_EQ(label.GetLayout().lines.size(), 1);
    EXPECT_NEAR(label.GetLayout().size.x, 194, 6);

    label.text = std::string(500, 'm');
    EXPECT_EQ(label.GetLayout().lines[0].glyphs[0].style.size, label.minFontSize);
}

TEST_F(TextTest, OwnColourLeavesTagsAndOutlineAlone) {
    Text& label =
        MakeLabel("text: a<color=red>b, color: blue, fontMaterial: { outline: 0.1, outlineColor: green }");
    const GraphicMesh mesh = Draw(label, 1);
    std::vector<Color> colors;
    for (std::size_t i = 0; i < mesh.vertices.size(); i += 4)
        colors.push_back(mesh.vertices[i].color * label.Tint());
    // With four vertices to a quad, the loop takes one colour from each. Both outlines come before
    // both letters, so no outline covers a neighbouring letter.
    EXPECT_THAT(colors, testing::ElementsAre(Color::green, Color::green, Color::blue, Color::red));
}

TEST_F(TextTest, IsStretchedWhileItsScaleChangesAndSharpOnceItRests) {
    Text& label = MakeLabel("text: H");
    const float first = TexelsHigh(Draw(label, 1.5f));
    for (const float scale : {1.6f, 1.8f, 1.7f}) EXPECT_EQ(TexelsHigh(Draw(label, scale)), first);

    // The loop ended at 1.7, so this is the second frame at that scale, and the glyph is now
    // rasterised for it: one texel to a pixel, its corner on a whole pixel.
    const GraphicMesh mesh = Draw(label, 1.7f);
    const Vector2 low = mesh.ToPixels(mesh.vertices[0].position),
                  high = mesh.ToPixels(mesh.vertices[2].position);
    EXPECT_NEAR(TexelsHigh(mesh), high.y - low.y, 0.01f);
    EXPECT_LT(glm::distance(low, glm::round(low)), 0.01f);
}

TEST_F(TextTest, AFullAtlasIsBegunAnewAndOtherLabelsFollow) {
    Text& label = MakeLabel("text: ABCDEFGH");
    const TextLayout bystander = TextLayout::Of("x", {});
    Lettering lettering;
    const Rect before = lettering.Quads(bystander, nullptr, 1)[0].uv;

    for (label.fontSize = 200; label.fontSize < 220; ++label.fontSize)
        EXPECT_EQ(Draw(label, 1).texture->Size().x, 1024);
    EXPECT_GT(Global<GlyphAtlas>().Generation(), 1);
    // The same Lettering must notice the new generation, or its old uv would point at other
    // glyphs.
    EXPECT_NE(lettering.Quads(bystander, nullptr, 1)[0].uv, before);
}

}  // namespace
}  // namespace Engine
