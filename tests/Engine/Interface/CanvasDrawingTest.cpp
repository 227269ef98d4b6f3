/*
 * Draws canvases into a painter that stands for a single point and checks which tints reach it.
 * Seen draws one canvas and returns the tints in drawing order: an empty list means that nothing
 * covers the point, several entries that it was painted more than once. The tests load a small
 * scene, change a component and look at points just inside and just outside an expected edge.
 */
#include "Engine/Interface/Button.h"
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/Image.h"
#include "Support/InterfaceTest.h"

namespace Engine {
namespace {

/// Notes the tint of every quad that covers one point.
class Pinhole : public Painter {
public:
    explicit Pinhole(Vector2 point) : point(point) {}

    void DrawQuads(const Brush& brush, const Matrix4& toWorld, std::span<const Vertex> quads) override {
        if (brush.clip && !brush.clip->Contains(point)) return;
        const Vector2 local = MultiplyPoint(glm::inverse(toWorld), {point, 0});
        for (std::size_t first = 0; first < quads.size(); first += 4) {
            if (Covers(quads.subspan(first, 4), local)) tints.push_back(brush.tint.ToHex());
        }
    }

    std::vector<std::string> tints;

private:
    // Asks on which side of the four edges the point lies: inside a convex quad it is the same
    // side throughout, whichever way the corners run. With corners (0,0), (1,0), (1,1), (0,1) the
    // point (2,0.5) is left of the first edge but right of the second, so it is outside. A side of
    // zero sets neither flag: a point on the border counts as covered, a quad collapsed to a line
    // covers nothing.
    static bool Covers(std::span<const Vertex> quad, Vector2 local) {
        bool left = false;
        bool right = false;
        for (std::size_t i = 0; i < 4; ++i) {
            const Vector2 edge = quad[(i + 1) % 4].position - quad[i].position;
            const float side = glm::dot({-edge.y, edge.x}, local - quad[i].position);
            left |= side > 0;
            right |= side < 0;
        }
        return left != right;
    }

    const View& GetView() const override { return view; }
    void DrawTriangles(const Brush&, const Matrix4&, std::span<const Vertex>,
                       std::span<const std::uint16_t>) override {}
    void BeginDirectDrawing() override {}

    Vector2 point;
    View view;
};

using testing::ElementsAre;
using testing::IsEmpty;

class CanvasDrawingTest : public InterfaceTest {
protected:
    CanvasDrawingTest() : InterfaceTest({Built("fixture")}) {}

    /// What a canvas draws at a point measured from the middle of the screen.
    static std::vector<std::string> Seen(Vector2 point, std::string_view canvas = "Canvas") {
        // The screen is 1280 by 720 here, so its middle is at (640, 360).
        Pinhole painter(point + Vector2(640, 360));
        Get<Canvas>(canvas).Draw(painter);
        return painter.tints;
    }
};

TEST_F(CanvasDrawingTest, AFillShowsItsShareOfASlicedSpriteOnceOver) {
    LoadCanvas("\n  - { name: Dial, rect: { size: 300 }, Image: { sprite: Lounge/Notice/Frame } }");
    struct Case {
        Image::Fill fill;
        float origin;
        float amount;
        std::string_view hours;  // half past twelve, half past one and so on
    };
    using enum Image::Fill;
    auto& dial = Get<Image>("Dial");
    // Hours run clockwise from the top. 0.17 of a turn is 61 degrees and takes in the points at 16
    // and 46 degrees; FromLeft with 0.3 reaches from -150 to -60, which holds the four points from
    // 226 to 316 degrees. An amount of 7 acts like 1.
    for (const auto& [fill, origin, amount, hours] : {
             Case{None, 0, 0, "############"},
             {Clockwise, 0, 0, "............"},
             {Clockwise, 0, 0.17f, "##.........."},
             {Clockwise, 180, 0.845f, "####..######"},
             {Clockwise, 0, 7, "############"},
             {CounterClockwise, 90, 0.5f, "###......###"},
             {FromLeft, 0, 0.3f, ".......####."},
             {FromRight, 0, 0.5f, "######......"},
             {FromBottom, 0, 0.3f, "....####...."},
             {FromTop, 0, 0.7f, "####....####"},
         }) {
        dial.fill = fill;
        dial.fillOrigin = origin;
        dial.SetFillAmount(amount);
        std::string face;
        for (int hour = 0; hour < 12; ++hour) {
            // At 15 degrees the second point would lie at 45, right on the diagonal of the square
            // dial; 16 keeps the points off it.
            const float angle = glm::radians(16.f + 30.f * static_cast<float>(hour));
            // No tint gives a dot and one gives '#', while a digit shows that parts of the sliced
            // sprite overlap.
            face +=
                std::string_view(".#2345").at(Seen(Vector2(std::sin(angle), std::cos(angle)) * 140.f).size());
        }
        EXPECT_EQ(face, hours) << EnumName(fill) << " " << amount;
    }
}

TEST_F(CanvasDrawingTest, AnImageCanKeepItsSpritesShapeOrTakeItsSize) {
    LoadCanvas(
        "\n  - { name: Logo, rect: fill, Image: { sprite: Lounge/Notice/Slip, preserveAspect: true } }");
    auto& logo = Get<Image>("Logo");
    // The picture still has the full height of 720, and its side lies between 355 and 365 from the
    // middle, as it does for a square.
    EXPECT_EQ(Seen({355, 350}).size(), 1u);
    EXPECT_THAT(Seen({365, 350}), IsEmpty());
    logo.SetNativeSize();
    EXPECT_EQ(logo.GetRect().Size(), logo.sprite->Size());
}

TEST_F(CanvasDrawingTest, GroupsMultiplyAndMasksIntersectButASortedCanvasEscapesTheMasks) {
    LoadCanvas(R"(
  - name: Outer
    CanvasGroup: { alpha: 0.5 }
    RectMask:
    children:
    - name: Inner
      rect: { position: [50, 0] }
      CanvasGroup: { alpha: 0.4 }
      RectMask:
      children:
      - { name: Red, rect: { size: 900 }, Image: { color: red } }
      - { name: Nested, rect: { size: 900 }, Canvas: , Image: { color: green } }
      - { name: Lifted, rect: { size: 900 }, Canvas: { overrideSorting: true }, Image: { color: blue } })");
    // Outer spans -50 to 50 and Inner 0 to 100, so the masks together leave 0 to 50. The alpha is
    // 0.5 * 0.4 = 0.2, which is 51 of 255 or hex 33.
    EXPECT_THAT(Seen({25, 0}), ElementsAre("FF000033", "00FF0033"));
    EXPECT_THAT(Seen({-25, 0}), IsEmpty());
    EXPECT_THAT(Seen({75, 0}), IsEmpty());
    // Nested is drawn along with the canvas above it and draws nothing by itself. Lifted draws by
    // itself, free of the masks but still with the alpha of both groups.
    EXPECT_THAT(Seen({25, 0}, "Nested"), IsEmpty());
    EXPECT_THAT(Seen({75, 0}, "Lifted"), ElementsAre("0000FF33"));

    Get<Canvas>("Canvas").SetEnabled(false);
    EXPECT_THAT(Seen({75, 0}, "Lifted"), IsEmpty());
}

TEST_F(CanvasDrawingTest, APressedButtonIsTintedAndSquashedWithItsChildrenUntilReleased) {
    LoadCanvas(R"(
  - name: Ok
    Button: { pressedColor: red, highlightedColor: green }
    children: [{ name: Face, Image: }])");
    PressAt(CenterOf("Ok"));
    StepSeconds(0.5f);
    // The button's edge is at 50 when at rest; the squash brings it to somewhere between 45 and
    // 49.
    EXPECT_THAT(Seen({45, 0}), ElementsAre("FF0000FF"));
    EXPECT_THAT(Seen({49, 0}), IsEmpty());
    Release();
    StepSeconds(0.5f);
    // The pointer still rests on the button after the release, hence the highlight and not the
    // plain colour.
    EXPECT_THAT(Seen({49, 0}), ElementsAre("00FF00FF"));
}

}  // namespace
}  // namespace Engine
