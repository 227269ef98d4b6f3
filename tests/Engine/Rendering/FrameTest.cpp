/*
 * Renders small scenes and compares single pixels of the captured frame, or the draw calls,
 * triangles and texture bytes that a frame reports. Sprites go through the scene's camera, while
 * Sketch draws directly in screen pixels through a function that the test supplies. Pixel rows
 * count up from the bottom of the screen, but picture rows count down from the top. Pictures are
 * written as files and loaded through the normal content path, so some tests delete or cut these
 * files to see what the engine still needs from them.
 */
#include "Engine/Assets/Content.h"
#include "Engine/Core/Global.h"
#include "Engine/Rendering/Camera.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Support/DrawingTest.h"

namespace Engine {
namespace {

/// Draws whatever the test says, as an overlay.
class Sketch : public Drawable {
public:
    bool IsOverlay() const override { return true; }
    void Draw(Painter& painter) override { draw(painter); }

    std::function<void(Painter&)> draw;
};

// Stretches the whole texture over an area given in pixels. A brush without a texture gives its
// plain tint.
void Fill(Painter& painter, const Brush& brush, const Rect& area) {
    std::vector<Vertex> quad;
    AddQuad(quad, area, {0, 0, 1, 1});
    painter.DrawQuads(brush, {}, quad);
}

/// The screen is 120 pixels square, and the camera shows 10 of them to the unit, from the origin. Both
/// sprites are 2 units square: "White", and "Flag", whose top is red on the left and green on the right,
/// and whose bottom is blue.
class FrameTest : public DrawingTest {
protected:
    FrameTest() {
        Screen::SetSize({120, 120});
        WriteSprite("White", [](int, int) { return Color::white; });
        WriteSprite("Flag", [](int x, int y) {
            return y >= 10 ? Color::blue : x < 10 ? Color::red : Color::green;
        });
        LoadScene("- { name: Eye, position: [6, 6, -10], Camera: {} }");
    }

    // Asks colorAt for 400 texels row by row, with y counted from the top. The yaml is written
    // before the picture, because the path found for it tells where the picture has to go.
    void WriteSprite(const std::string& name, Color (*colorAt)(int x, int y)) {
        Bitmap picture{.size = {20, 20}};
        for (int i = 0; i < 400; ++i) {
            const glm::u8vec4 texel = colorAt(i % 20, i / 20).ToVector() * 255.f;
            picture.bytes.insert(picture.bytes.end(), {texel.r, texel.g, texel.b, texel.a});
        }
        Write(name + ".yaml", "{ type: Sprite, density: 0.166667, border: 2, texture: " + name + " }");
        ASSERT_TRUE(picture.SavePng(Global<Content>().Locate(name, ".yaml")->replace_extension(".png")));
    }

    // The function is kept and called for every frame that follows. What it captures by reference
    // must live as long as frames are drawn, and a test can change it to alter the next frame.
    static void Overlay(std::function<void(Painter&)> draw) {
        GameObject::Create("Sketch").AddComponent<Sketch>().draw = std::move(draw);
    }

    static void ExpectPixels(std::initializer_list<std::tuple<int, int, const char*>> expected) {
        const Bitmap frame = Drawing::Capture();
        for (const auto& [x, y, color] : expected) {
            EXPECT_THAT(frame.At({x, y}), LooksLike(color)) << "at " << x << ", " << y;
        }
    }
};

TEST_F(FrameTest, SortsByOrderThenFarToNearThenAge) {
    // High is farther away than Low but wins by its order. Near covers Far although it was created
    // first. Behind lies at -11, behind the eye at -10, and must not show.
    LoadScene(R"(
        - { name: High, position: [2, 2, 5], SpriteRenderer: { sprite: White, color: red, sortingOrder: 1 } }
        - { name: Low, position: [2, 2, -5], SpriteRenderer: { sprite: White } }
        - { name: Near, position: [5, 2, -1], SpriteRenderer: { sprite: White, color: green } }
        - { name: Far, position: [5, 2, 1], SpriteRenderer: { sprite: White } }
        - { name: Old, position: [8, 2], SpriteRenderer: { sprite: White } }
        - { name: New, position: [8, 2], SpriteRenderer: { sprite: White, color: blue } }
        - { name: Behind, position: [2, 8, -11], SpriteRenderer: { sprite: White } })");
    // Old and New tie in order and depth, so the younger is on top. Switching Old off and on must
    // not make it count as the younger.
    Get<SpriteRenderer>("Old").SetEnabled(false);
    Get<SpriteRenderer>("Old").SetEnabled(true);

    ExpectPixels({{20, 20, "red"}, {50, 20, "green"}, {80, 20, "blue"}, {20, 80, "black"}});
}

TEST_F(FrameTest, SpritesStandUprightAndFlipAndSlice) {
    WriteSprite("Framed", [](int x, int) { return x < 2 ? Color::red : Color::white; });
    LoadScene(R"(
        - { name: Upright, position: [2, 2], SpriteRenderer: { sprite: Flag } }
        - { name: Flipped, position: [6, 2], SpriteRenderer: { sprite: Flag, flipX: true } }
        - { name: Wide, position: [6, 8], SpriteRenderer: { sprite: Framed, size: [10, 0] } })");

    // Wide spans pixels 10 to 110. Sliced, its red border stays 2 pixels wide, so 11 is red and 15
    // white; simply stretched, it would be 10 wide and 15 would be red. Its height of 0 stands for
    // the sprite's own 2 units, so it reaches up to pixel 90.
    ExpectPixels({{15, 25, "red"},
                  {25, 25, "green"},
                  {15, 15, "blue"},
                  {55, 25, "green"},
                  {9, 80, "black"},
                  {11, 80, "red"},
                  {15, 80, "white"},
                  {109, 89, "white"}});
    EXPECT_NEAR(Get<SpriteRenderer>("Wide").GetBounds().max.x, 11, 0.01f);
}

TEST_F(FrameTest, APictureStaysSharpWhenALittleSmallerAndEvensOutWhenMuchSmaller) {
    WriteSprite("Stripes", [](int x, int) { return x % 4 == 0 ? Color::white : Color::black; });
    const auto stripes = Resources::Load<Texture>("Stripes");
    Overlay([&](Painter& painter) {
        Fill(painter, {.texture = stripes.get()}, {0, 0, 5, 5});
        Fill(painter, {.texture = stripes.get()}, {20, 0, 12, 12});
    });

    // At a quarter of its size, a pixel averages one white column and three black: 255 / 4 is
    // 0x40. At 12 of 20, the first pixel's centre falls at texel 0.83, a third of the way from the
    // white column's centre to the next, which leaves two thirds of white, 0xaa.
    ExpectPixels({{2, 2, "#404040"}, {20, 2, "#aaaaaa"}});
}

TEST_F(FrameTest, LooksDifferWithinOneDrawCall) {
    Write("Dim.yaml", "{ type: Material, properties: { _Color: '#808080' } }");
    Write("Glow.yaml", "{ extends: Dim, blend: additive }");
    LoadScene(R"(
        - { name: Ground, position: [6, 6], scale: 6, SpriteRenderer: { sprite: White, color: blue } }
        - { name: Shared, position: [1, 1], SpriteRenderer: { sprite: White, material: Dim } }
        - { name: Own, position: [3, 1], SpriteRenderer: { sprite: White, material: Dim, tint: red } }
        - { name: Faded, position: [5, 1], SpriteRenderer: { sprite: White, color: red, alpha: 0.5 } }
        - { name: Lit, position: [7, 1], SpriteRenderer: { sprite: White, color: red, emission: 0.5 } }
        - { name: Added, position: [9, 1], SpriteRenderer: { sprite: White, material: Glow } })");

    // Own's tint replaces the material's grey instead of multiplying it, so it is full red. Faded
    // is half red over half blue. Added puts grey on top of the blue ground, whose blue is already
    // full.
    ExpectPixels({{10, 10, "#808080"},
                  {30, 10, "red"},
                  {50, 10, "#800080"},
                  {70, 10, "#ff4d4d"},
                  {90, 10, "#8080ff"}});
    // Colours, emission and additive blending must therefore travel with the vertices or instances
    // and not split the batch.
    EXPECT_EQ(Drawing::DrawFrame().drawCalls, 1);
}

TEST_F(FrameTest, ACopyFollowsItsMaterialWhereItHasNoOverride) {
    LoadScene("- { name: Original, SpriteRenderer: { emission: 0.5 } }");
    const Ref<SpriteRenderer> copy = Instantiate(Get<SpriteRenderer>("Original"));
    // The material is copied because the original still uses it and changing it in place would
    // recolour both. The copied sprite keeps its own emission but has no colour of its own, so it
    // takes the new material's red.
    const auto material = CopyAsset(*copy->GetMaterial());
    material->properties.SetColor(Properties::color, Color::red);
    copy->SetMaterial(material);

    EXPECT_EQ(copy->GetProperty(Properties::color), Color::red.ToVector());
    EXPECT_EQ(copy->GetProperty(Properties::emission).x, 0.5f);
}

TEST_F(FrameTest, TransparencyIsRespectedEvenByWhatIsCalledOpaque) {
    WriteSprite("Glass", [](int, int) { return Color{1, 0, 0, 0.5f}; });
    LoadScene(R"(
        - { name: Glass, position: [2, 2], SpriteRenderer: { sprite: Glass } }
        - { name: Wall, position: [6, 2], SpriteRenderer: { sprite: { extends: White, opaque: true }, alpha: 0.5 } })");
    Get<Camera>("Eye").backgroundColor = Color::blue;

    // Both let half of the blue background through, although Wall's sprite calls itself opaque:
    // red and blue make #800080, white and blue #8080ff.
    ExpectPixels({{20, 20, "#800080"}, {60, 20, "#8080ff"}});
}

TEST_F(FrameTest, ShapesShareABatchUnlessSomethingLiesBetweenThem) {
    const auto white = Resources::Load<Texture>("White");
    bool stacked = false;
    Overlay([&](Painter& painter) {
        for (const float x : {0.f, 30.f, stacked ? 30.f : 60.f}) {
            Fill(painter, {.texture = white.get()}, {x, 0, 20, 20});
            if (x < 60) Fill(painter, {.tint = {1, 0, 0, 0.5f}}, {x, 0, 10, 10});
        }
        // This lies wholly off the 120 pixel screen, so it must add neither a draw call nor
        // triangles.
        Fill(painter, {.texture = white.get()}, {200, 0, 20, 20});
    });
    const DrawStatistics apart = Drawing::DrawFrame();
    // The three white squares share one call and the two red ones on top of them another. That is
    // five quads, or ten triangles.
    EXPECT_EQ(apart.drawCalls, 2);
    EXPECT_EQ(apart.triangles, 10);

    stacked = true;
    // The third square now lies on the second and its red one. It can't join the first white batch
    // without slipping beneath that red, so white, red, white, red takes four calls.
    EXPECT_EQ(Drawing::DrawFrame().drawCalls, 4);
    ExpectPixels({{35, 5, "#ff8080"}});
}

TEST_F(FrameTest, CamerasKeepToTheirViewportsAndLayersBeneathClippedOverlays) {
    // Eye stops showing the UI layer, so Sign appears in Inset alone, although it would otherwise
    // cover Eye's lower left corner.
    Get<Camera>("Eye").cullingMask.Set(*Layer::Named("UI"), false);
    LoadScene(R"(
        - name: Inset
          position: [6, 6, -10]
          Camera: { depth: 1, rect: [0.5, 0.5, 0.5, 0.5], cullingMask: [UI], backgroundColor: blue }
        - { name: Floor, position: [6, 6], scale: 6, SpriteRenderer: { sprite: White } }
        - { name: Sign, layer: UI, position: [1, 1], scale: 3, SpriteRenderer: { sprite: White, color: red, sortingOrder: 9 } })");
    Overlay([](Painter& painter) {
        Fill(painter, {.tint = Color::green, .clip = Rect{0, 100, 70, 10}}, {0, 0, 120, 120});
    });

    // Inset fills the upper right quarter from pixel 60 at 5 pixels to the unit, so Sign, which
    // ends at 4 units, ends there at pixel 80. The clip covers x from 0 to 69 and y from 100 to
    // 109; its far edges are not included.
    ExpectPixels({{10, 10, "white"},
                  {59, 59, "white"},
                  {60, 60, "red"},
                  {90, 90, "blue"},
                  {69, 100, "green"},
                  {70, 100, "blue"},
                  {69, 110, "blue"}});
}

TEST_F(FrameTest, ACameraDrawsIntoATextureInTimeForTheSameFrame) {
    LoadScene(R"(
        - { name: Booth, position: [50, 0, -1], Camera: { depth: 5, orthographicSize: 2, backgroundColor: clear } }
        - { name: Model, position: [50, 0], SpriteRenderer: { sprite: Flag } }
        - { name: Monitor, position: [6, 6], scale: 18, SpriteRenderer: {} })");
    const auto texture = std::make_shared<RenderTexture>(Vector2Int(40));
    // Booth's depth puts it after Eye, but Eye shows this texture. Going by depth alone, Monitor
    // would be drawn before the texture was filled.
    Get<Camera>("Booth").targetTexture = texture;
    Get<SpriteRenderer>("Monitor").sprite = std::make_shared<Sprite>(texture);
    Get<Camera>("Eye").backgroundColor = Color::white;

    ExpectPixels({{45, 75, "red"}, {75, 75, "green"}, {45, 45, "blue"}, {10, 10, "white"}});
}

TEST_F(FrameTest, ATextureMadeAtRunTimeShowsItsLatestTexels) {
    // One keeps its texels, the other leaves them to GL; the second is drawn 10 pixels to the right.
    Texture kept({3, 3}, Texture::Format::Coverage);
    Texture onlyInGl({3, 3}, Texture::Format::Coverage, Texture::Copy::OnlyInGl);
    Overlay([&](Painter& painter) {
        Fill(painter, {.texture = &kept, .tint = Color::red}, {0, 0, 3, 3});
        Fill(painter, {.texture = &onlyInGl, .tint = Color::red}, {10, 0, 3, 3});
    });
    const auto set = [&](Vector2Int topLeft, Vector2Int size, std::span<const std::uint8_t> bytes,
                         int stride) {
        for (Texture* texture : {&kept, &onlyInGl}) texture->SetTexels(topLeft, size, bytes, stride);
    };
    set({0, 0}, {1, 1}, std::array<std::uint8_t, 1>{255}, 0);
    // Texel row 0 is the top, so it shows at pixel row 2. This frame also brings both textures
    // into GL, so the next change has to reach a texture already in use.
    ExpectPixels({{0, 2, "red"}, {2, 0, "black"}, {10, 2, "red"}, {12, 0, "black"}});

    set({2, 1}, {1, 2}, std::array<std::uint8_t, 3>{255, 0, 128}, 2);
    // With a stride of 2, the second row starts at byte 2: texel (2, 1) gets 255 and (2, 2) gets
    // 128, while the 0 between them is skipped.
    ExpectPixels({{0, 2, "red"},
                  {2, 1, "red"},
                  {2, 0, "#800000"},
                  {10, 2, "red"},
                  {12, 1, "red"},
                  {12, 0, "#800000"}});
    for (Texture* texture : {&kept, &onlyInGl})
        EXPECT_THROW(texture->SetTexels({3, 0}, {1, 1}, std::array<std::uint8_t, 1>{}), std::out_of_range);
}

TEST_F(FrameTest, TexturesOutOfUseMakeRoomAndComeBackWhenNeeded) {
    constexpr std::size_t sheetBytes = 2048 * 2048 * 4;
    std::vector<std::unique_ptr<Texture>> sheets;
    AssetPtr<Texture> flag = Resources::Load<Texture>("Flag");
    // Its texels are only in GL's copy, which must therefore stay.
    Texture glyphs({1, 1}, Texture::Format::Coverage, Texture::Copy::OnlyInGl);
    glyphs.SetTexels({}, {1, 1}, std::array<std::uint8_t, 1>{255});
    const Texture* shown = flag.get();
    Overlay([&](Painter& painter) {
        Fill(painter, {.texture = shown}, {0, 0, 20, 20});
        // The glyphs are drawn only along with the flag, so they too go out of use while the
        // sheets are shown.
        if (shown == flag.get()) Fill(painter, {.texture = &glyphs, .tint = Color::green}, {30, 0, 1, 1});
    });
    const std::size_t keptBytes = Drawing::DrawFrame().textureBytes;

    for (int level = 0; level < 4; ++level) {
        shown = sheets.emplace_back(std::make_unique<Texture>(Vector2Int(2048), Texture::Format::Rgba)).get();
        // The sheets stay alive in the vector, so only eviction can free their memory. All four
        // would take 4 * sheetBytes, and the limit is 3.
        EXPECT_LT(Drawing::DrawFrame().textureBytes, 3 * sheetBytes);
    }
    // The pointer leaves the sheets before they are destroyed. The next frame has to load the flag
    // again, which brings the total back to exactly what it was.
    shown = flag.get();
    sheets.clear();
    EXPECT_EQ(Drawing::DrawFrame().textureBytes, keptBytes);
    ExpectPixels({{5, 15, "red"}, {30, 0, "green"}});
}

TEST_F(FrameTest, APictureGetsItsSmallerVersionsOnlyOnceItIsDrawnSmall) {
    AssetPtr<Texture> flag = Resources::Load<Texture>("Flag");
    Rect place{0, 0, 20, 20};
    Overlay([&](Painter& painter) { Fill(painter, {.texture = flag.get()}, place); });
    EXPECT_EQ(Drawing::DrawFrame().textureBytes, 20 * 20 * 4);

    // They are made from the GPU's copy, so the file is not read again.
    std::filesystem::remove(*Global<Content>().Locate("Flag", ".png"));
    place = {0, 0, 5, 5};
    // The chain of smaller versions counts as a third more: 1600 bytes become 2133.
    EXPECT_EQ(Drawing::DrawFrame().textureBytes, 20 * 20 * 4 * 4 / 3);
    ExpectPixels({{1, 3, "red"}, {3, 3, "green"}, {1, 1, "blue"}});
}

TEST_F(FrameTest, ATallPictureComesUpInStripesTheRightWayUpAndDamagedHalfWayIsReported) {
    // Red, green and blue bands of rows from the top, across the stripes that it is decoded in.
    Bitmap picture{.size = {4, 140}};
    for (int y = 0; y < 140; ++y) {
        std::array<std::uint8_t, 4> texel{0, 0, 0, 255};
        texel.at(y < 64 ? 0 : y < 128 ? 1 : 2) = 255;
        for (int x = 0; x < 4; ++x) picture.bytes.insert(picture.bytes.end(), texel.begin(), texel.end());
    }
    const auto file = Global<Content>().Locate("Flag", ".png")->replace_filename("Bands.png");
    ASSERT_TRUE(picture.SavePng(file));
    AssetPtr<Texture> bands = Resources::Load<Texture>("Bands");
    Overlay([&](Painter& painter) {
        Fill(painter, {.texture = bands.get()}, {0, 0, 4, 140});
        // At half size this is drawn from the smaller versions, which must be the right way up as
        // well.
        Fill(painter, {.texture = bands.get()}, {10, 0, 2, 70});
    });
    // Screen row 110 is picture row 29, in the red band; 30 is row 109, in the green; 5 is row
    // 134, in the blue.
    ExpectPixels({{1, 110, "red"},
                  {1, 30, "green"},
                  {1, 5, "blue"},
                  {11, 50, "red"},
                  {11, 20, "green"},
                  {11, 2, "blue"}});

    // Both steps are needed for the file to be read again: the pointer is let go, and then the
    // unused texture is freed.
    bands = nullptr;
    Resources::FreeUnused();
    std::filesystem::resize_file(file, std::filesystem::file_size(file) - 20);
    bands = Resources::Load<Texture>("Bands");
    // Only the end of the file is missing, yet a pixel from the top band is black too: a picture
    // that fails half way is not shown in part.
    ExpectPixels({{1, 110, "black"}});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Bands.png")));
}

TEST_F(FrameTest, ABrokenPictureIsReportedOnce) {
    Write("Junk.png", "not a picture");
    EXPECT_FALSE(Resources::Load<Texture>("Junk"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Junk.png")));

    // A PNG's signature and header take 33 bytes, so 45 leave its size readable but not its
    // texels. Unlike Junk, it fails when it is drawn.
    std::filesystem::resize_file(*Global<Content>().Locate("Flag", ".png"), 45);
    LoadScene("- { name: Torn, position: [2, 2], SpriteRenderer: { sprite: Flag } }");
    Drawing::DrawFrame();
    // This draws a second frame with the torn picture, and there must still be only one error.
    ExpectPixels({{20, 20, "black"}});
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Flag.png")));
}

}  // namespace
}  // namespace Engine
