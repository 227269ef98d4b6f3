/*
 * Draws figures made of simple shapes and checks the colours of single pixels, the number of draw
 * calls, the bounds and the errors. Two tests on bare Primitives look at the triangles without
 * drawing. The others use the Figures fixture, whose camera, Ball template and flat materials make
 * each expected colour easy to work out. A figure and the figures below it are painted on a sheet
 * and pasted from there, which is why many tests place balls so that they overlap, touch the edge
 * or fill the sheet.
 */
#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Figures/FigureRenderer.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Support/DrawingTest.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// A white screen of 120 by 120 pixels, with 10 to the unit.
class Figures : public DrawingTest {
protected:
    Figures() {
        Screen::SetSize({120, 120});
        // The ball has a radius of 2 units, so at the centre it covers 20 pixels to each side.
        Write("Ball.template.yaml", R"(
Figure: { tilt: 0 }
FigureRenderer: { shapes: [{ parts: [{ color: paint, ball: 2, sides: 24 }] }] }
)");
        Write("Red.yaml", "{ type: Material, properties: { paint: '#f00' } }");
        Write("Blue.yaml", "{ type: Material, properties: { paint: '#00f' } }");
        LoadScene("- { name: Camera, position: [0, 0, -14], Camera: { backgroundColor: white } }");
    }

    // Steps first, so that changes made just before the call are in the picture. World (1, 0) is
    // pixel (70, 60).
    Color At(Vector2 world) {
        Step();
        return Drawing::Capture().At(world * 10.f + 60.f);
    }
};

TEST(Primitives, EveryTriangleFacesTheWayOfItsNormalsEvenWhenMirrored) {
    const Vector2 edge[] = {{0, 60}, {90, 100}, {180, 130}, {270, 100}};
    const Vector2 profile[] = {{0, 1}, {0.5f, 0.8f}, {1, 0}, {0, 0}};
    const Vector4 path[] = {{0, 0, 0, 0.2f}, {0, 1, 0, 0.2f}, {1, 2, 0.5f, 0.1f}};
    int index = 0;
    for (Primitive shape :
         {Primitive::Ball(8, 5), Primitive::RoundedBox({1, 2, 3}, 0.2f, 8), Primitive::Cap(edge, 4, 3),
          Primitive::Lathe(profile, 8), Primitive::Limb(path, 6)}) {
        // Mirroring turns the winding of every triangle round, so Place has to swap corners to
        // keep them facing outwards.
        shape.Place(glm::scale(Matrix4(), {-1, 1, 1}));
        // Without this an empty shape would pass the loop below unnoticed.
        EXPECT_FALSE(shape.triangles.empty());
        for (const auto& [a, b, c] : shape.triangles) {
            const auto& at = shape.vertices;
            const Vector3 front =
                glm::cross(at[b].position - at[a].position, at[c].position - at[a].position);
            // Zero fails as well, which rules out triangles without area.
            EXPECT_GT(glm::dot(front, at[a].normal + at[b].normal + at[c].normal), 0) << "shape " << index;
        }
        ++index;
    }
}

TEST(Primitives, RefiningRoundsTheSurfaceAndKeepsItsBands) {
    const Primitive coarse = Primitive::Ball(8, 4);
    const Primitive fine = coarse.Refined();
    // New corners left in the middle of the flat edges would lie inside the sphere.
    for (const Primitive::Vertex& vertex : fine.vertices) EXPECT_NEAR(glm::length(vertex.position), 1, 0.03f);
    ASSERT_EQ(fine.triangles.size(), 4 * coarse.triangles.size());
    // Relies on the four parts of a triangle following one another: fine triangles 4 to 7 come
    // from coarse triangle 1. The band is read at the third corner.
    for (std::size_t i = 0; i < fine.triangles.size(); ++i)
        EXPECT_EQ(fine.vertices[fine.triangles[i][2]].band, coarse.vertices[coarse.triangles[i / 4][2]].band);
}

TEST_F(Figures, HaveTwoTonesAndAnOutlineWithASmoothEdge) {
    LoadScene(R"(
- template: Ball
  FigureRenderer:
    material: { properties: { paint: "#f00", _ShadeColor: "#808080", _OutlineWidth: 0.5, _OutlineColor: black } }
)");
    EXPECT_THAT(At({-1, 1}), LooksLike("#f00"));
    // The shaded tone is the paint multiplied by _ShadeColor: #f00 by #808080 gives #800000.
    EXPECT_THAT(At({1.2f, -1.2f}), LooksLike("#800000"));
    // The outline reaches from the radius of 2 to 2.5, so 2.2 is black and 2.7 is background.
    EXPECT_THAT(At({2.2f, 0}), LooksLike("#000"));
    EXPECT_THAT(At({2.7f, 0}), LooksLike("#fff"));

    const Bitmap picture = Drawing::Capture();
    int greys = 0;
    for (int i = 0; i < 120 * 120; ++i) {
        const float green = picture.At({i % 120, i / 120}).g;
        // Green is 1 on the white ground and 0 on red, shade and outline, so values between come
        // from smoothed edges.
        greys += green > 0.2f && green < 0.8f;
    }
    EXPECT_GT(greys, 50);
}

TEST_F(Figures, AreOneItemWithWhatTheyHoldAndKeepTheirDepthWhenFlattened) {
    LoadScene(R"(
- name: Holder
  template: Ball
  scale: [1, 1, 0.001]
  FigureRenderer: { material: Red }
  children: [{ name: Prop, template: Ball, position: [2, 0, 0], FigureRenderer: { material: Blue } }]
- { name: Other, template: Ball, position: [-2, 0, 0.2], scale: 1.5, FigureRenderer: { material: Blue } }
)");
    // Despite the scale of 0.001 the two balls overlap as round ones: at 0.7 the Holder rises 1.87
    // and the Prop 1.52, and at 1.3 it is the other way round.
    EXPECT_THAT(At({0.7f, 0}), LooksLike("#f00"));
    EXPECT_THAT(At({1.3f, 0}), LooksLike("#00f"));
    EXPECT_THAT(At({-1.7f, 0}), LooksLike("#f00")) << "the other one bulges through, but stands behind";

    Get<Camera>("Camera").orthographic = false;
    EXPECT_THAT(At({-1.1f, 0}), LooksLike("#00f")) << "in perspective, depth is shared";

    Get<Camera>("Camera").orthographic = true;
    // The ball of radius 3 now stands in front of the whole Holder and covers it as far as x = 1.
    Get<Transform>("Other").SetPosition({-2, 0, -0.2f});
    EXPECT_THAT(At({0.7f, 0}), LooksLike("#00f"));
}

TEST_F(Figures, ShareOneDrawCallOnTheSheetUnlessCutByTheEdge) {
    // The view ends at 6 units, so the last ball, which reaches from 3.5 to 7.5, is cut off and
    // drawn by itself.
    LoadScene(R"(
- { template: Ball, position: [-3, 3, 0], FigureRenderer: { material: Red } }
- { template: Ball, position: [3, 3, 0], FigureRenderer: { material: Blue } }
- { template: Ball, position: [-3, -3, 0], FigureRenderer: { material: Blue } }
- { name: Cut, template: Ball, position: [5.5, -3, 0], FigureRenderer: { material: Red } }
)");
    EXPECT_THAT(At({-3, 3}), LooksLike("#f00"));
    EXPECT_THAT(At({3, 3}), LooksLike("#00f"));
    EXPECT_THAT(At({-3, -3}), LooksLike("#00f"));
    EXPECT_THAT(At({5.5f, -3}), LooksLike("#f00"));
    EXPECT_THAT(At({0, 0}), LooksLike("#fff"));
    EXPECT_THAT(At({2, -3}), LooksLike("#fff")) << "nothing of the cut one strays onto its neighbours";
    EXPECT_EQ(Drawing::DrawFrame().drawCalls, 2 + 4) << "the sheet, the cut one, and four pastes";
}

TEST_F(Figures, ThatFillTheSheetTakeMoreSheetsAndOneTooLargeForItIsDrawnSmallerOnIt) {
    Screen::SetSize({800, 800});  // 66.7 pixels to the unit
    LoadScene(R"(
- { name: Large, template: Ball, scale: 2, FigureRenderer: { material: Red } }
- { template: Ball, position: [-4.5, 4.5, 0], scale: 0.5, FigureRenderer: { material: Blue } }
- { template: Ball, position: [4.5, 4.5, 0], scale: 0.5, FigureRenderer: { material: Blue } }
- { template: Ball, position: [-4.5, -4.5, 0], scale: 0.5, FigureRenderer: { material: Blue } }
- { template: Ball, position: [4.5, -4.5, 0], scale: 0.5, FigureRenderer: { material: Blue } }
)");
    Step();
    const Bitmap picture = Drawing::Capture();
    const auto at = [&](Vector2 world) { return picture.At(world * (800 / 12.f) + 400.f); };
    EXPECT_THAT(at({0, 0}), LooksLike("#f00"));
    for (const Vector2& corner : {Vector2(-1, 1), Vector2(1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        EXPECT_THAT(at(corner * 4.5f), LooksLike("#00f")) << corner.x << ", " << corner.y;
        // The point (3.5, 3.5) lies 1.41 from the centre of a corner ball with radius 1 and 4.95
        // from the large one with radius 4, so it must be white.
        EXPECT_THAT(at(corner * 3.5f), LooksLike("#fff")) << corner.x << ", " << corner.y;
    }
    int greys = 0;
    // The large ball ends at 4 * 66.7 + 400, about pixel 667, inside this stretch.
    for (int x = 600; x < 700; ++x) {
        const float green = picture.At({x, 400}).g;
        greys += green > 0.1f && green < 0.9f;
    }
    EXPECT_GE(greys, 1) << "the large one's edge is smooth";
    EXPECT_EQ(Drawing::DrawFrame().drawCalls, 2 + 5) << "the large one has a sheet of its own";
}

TEST_F(Figures, FadeWithoutShowingTheirInsides) {
    LoadScene(R"(
- template: Ball
  FigureRenderer: { material: Red, alpha: 0.5 }
  children: [{ template: Ball, scale: 0.5, FigureRenderer: { material: Blue } }]
)");
    // Half red over white. Were the balls blended one by one, the blue one inside would tint it.
    EXPECT_THAT(At({0, 0}), LooksLike("#ff8080"));
}

TEST_F(Figures, MorphsAddUpAndMirrorAndEachHeadHasItsOwn) {
    Write("Head.template.yaml", R"(
rotation: [0, 180, 0]
Figure: { tilt: 0 }
FigureRenderer:
  material: Red
  shapes:
    - parts:
        - color: paint
          flush: "#00f"
          box: [2, 3, 1]
          markings:
            - { color: black, at: [1, 0], width: 0.5, top: 1, mirror: true,
                morphs: { blinkRight: { top: -1 }, mouthOpen: { top: 1 } } }
)");
    LoadScene("[{ name: One, template: Head }, { name: Two, template: Head, position: [4.5, 0] }]");
    auto& head = Get<FigureRenderer>("One");
    EXPECT_EQ(head.BlendShapeCount(), 15);
    // Weight 100 applies the morph in full: the top of 1 and blinkRight's -1 make 0, and the mark
    // on that side vanishes.
    head.SetBlendShapeWeight(6, 100);
    EXPECT_THAT(At({-1, 0.5f}), LooksLike("#f00")) << "its right is our left";
    EXPECT_THAT(At({1, 0.5f}), LooksLike("#000"));
    // Morphs add up before the mark is drawn: 1 - 1 + 1 gives the height of 1 back.
    head.SetBlendShapeWeight(14, 100);
    EXPECT_THAT(At({-1, 0.5f}), LooksLike("#000"));

    // OwnMaterial changes this head alone, although both were given Red by the template.
    head.OwnMaterial().properties.SetFloat(Properties::angriness, 1);
    EXPECT_THAT(At({0, -2}), LooksLike("#00f"));
    EXPECT_THAT(At({4.5f, -2}), LooksLike("#f00"));
}

TEST_F(Figures, WearWhatTheirPaletteHasColoursFor) {
    Write("Hatted.yaml", "{ extends: Red, properties: { hat: '#0f0' } }");
    LoadScene(R"(
- name: Wearer
  FigureRenderer:
    material: Red
    shapes:
      - parts:
          - { color: coat|paint, box: 1 }
          - { color: paint, unless: hat, box: 1, at: [0, 2] }
          - { color: hat, box: 1, bone: RightHook, at: [1, 0], mirror: true }
  children: [{ name: RightHook, position: [3, 0] }, { name: LeftHook, position: [-5, 0] }]
)");
    auto& wearer = Get<FigureRenderer>("Wearer");
    // Without a hat colour the hat is left out and "coat|paint" falls back to paint. The boxes
    // span -1 to 1 and 1 to 3, so the height is 4.
    EXPECT_EQ(glm::round(wearer.GetBounds().Size()), Vector3(2, 4, 2));
    wearer.SetMaterial(Resources::Load<Material>("Hatted"));
    // The hat replaces the upper box. On RightHook it spans 3 to 5, and its mirror image on
    // LeftHook -7 to -5, so the width is 12.
    EXPECT_EQ(glm::round(wearer.GetBounds().Size()), Vector3(12, 2, 2));
    EXPECT_EQ(wearer.BlendShapeCount(), 0);
}

TEST_F(Figures, AMistakenPartIsNamed) {
    const std::pair<const char*, const char*> cases[] = {
        {"ball: 1", "'color' is missing"},
        {"color: paint, lathe: [[1, 1]]", "at least two points"},
        {"color: paint, ball: [1, 0, 1]", "can't be flat"},
        {"color: paint, ball: 1, bone: Tail", "no bone 'Tail'"},
        {"color: paint, ball: 1, markings: [{ morphs: { blinkRigt: {} } }]", "did you mean 'BlinkRight'?"},
    };
    for (const auto& [part, problem] : cases) {
        LoadScene(
            fmt::format("- FigureRenderer: {{ material: Red, shapes: [{{ parts: [{{ {} }}] }}] }}", part));
        // One error per part is expected, without others following from it.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(problem))) << part;
    }
}

}  // namespace
}  // namespace Engine
