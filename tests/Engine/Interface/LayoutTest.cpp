/*
 * Loads small element trees, lets the layout run and compares the resulting boxes in whole pixels.
 * Sizes come from the screen through the canvas and its scaler, from groups that place their
 * children, and from elements that state what they would like. Unless a scene says otherwise, an
 * element is 100 by 100.
 */
#include "Engine/Interface/Canvas.h"
#include "Engine/Interface/Layout.h"
#include "Engine/Rendering/Screen.h"
#include "Support/InterfaceTest.h"

namespace Engine {
namespace {

/// Like a text: the narrower it is, the taller.
class Wrapping : public Widget, public LayoutSource {
    float PreferredSize(Dimension dimension) override {
        // The height depends on the current width, so widths must be settled before heights are
        // asked for: 300 wide gives 40, but a width of 100 would give 120.
        return dimension == horizontal ? 600 : 12'000 / GetRect().width;
    }
};

class LayoutTest : public InterfaceTest {
protected:
    /// Left, bottom, right and top, to the nearest pixel.
    static std::string Box(std::string_view element) {
        const auto corners = Get<RectTransform>(element).WorldCorners();
        return fmt::format("{} {} {} {}", std::lround(corners[0].x), std::lround(corners[0].y),
                           std::lround(corners[2].x), std::lround(corners[2].y));
    }
};

TEST_F(LayoutTest, ARootCanvasCoversTheScreenFromTheStartAndFollowsIt) {
    Screen::SetSize({1920, 1080});
    LoadScene(R"(
- name: Canvas
  rect: fill
  Canvas:
  CanvasScaler:
  children:
  - { name: Corner, rect: { anchor: 1, pivot: 1 }, Canvas: }
  - { name: Photo, AspectRatioFitter: { aspectRatio: 2 } }
  - { name: Sky, AspectRatioFitter: { aspectRatio: 2, mode: cover } })");
    // No Step comes before this check, so loading alone must have sized the canvas. The scale is
    // 1.5 at this screen size, which makes the corner 150 pixels wide.
    EXPECT_EQ(Box("Corner"), "1770 930 1920 1080");

    Screen::SetSize({640, 480});
    Step();
    // 640 / 1280 is 0.5 and 480 / 720 is 0.67; the smaller one is the scale. For the ratio of 2,
    // Photo fits inside as 640 by 320, while Sky covers the screen with 960 by 480.
    EXPECT_EQ(Box("Corner"), "590 430 640 480");
    EXPECT_EQ(Box("Photo"), "0 80 640 400");
    EXPECT_EQ(Box("Sky"), "-160 0 800 480");
}

TEST_F(LayoutTest, ACanvasPutIntoTheWorldKeepsNothingOfTheScreen) {
    GameObject::CreateRect("Balloon").AddComponent<Canvas>().SetRenderMode(Canvas::RenderMode::World);
    Step();
    EXPECT_EQ(Box("Balloon"), "-50 -50 50 50");
}

TEST_F(LayoutTest, ARowAlignsItsMembersAndClosesUp) {
    LoadCanvas(R"(
  - name: Row
    rect: { anchor: 0, pivot: 0, size: [500, 200] }
    HorizontalLayout: { spacing: 10, padding: [1, 2, 3, 4], alignment: [1, 1] }
    children:
    - { name: A, rect: { size: [50, 20], pivot: [0, 0.3] } }
    - { name: Badge, LayoutElement: { ignoreLayout: true } }
    - { name: B })");
    // Members are packed against the upper right corner: B ends at 500 - 3 and 200 - 4, and A ends
    // 10 before B begins. A's unusual pivot makes no difference, and Badge stays in the middle of
    // the row.
    EXPECT_EQ(Box("A"), "337 176 387 196");
    EXPECT_EQ(Box("B"), "397 96 497 196");
    EXPECT_EQ(Box("Badge"), "200 50 300 150");

    FindObject("B")->SetActive(false);
    Layout::Update();
    EXPECT_EQ(Box("A"), "447 176 497 196");
}

TEST_F(LayoutTest, ARowSharesOutSpareRoomAndShortage) {
    LoadCanvas(R"(
  - name: Row
    rect: { anchor: 0, pivot: 0, size: [600, 50] }
    HorizontalLayout: { controlWidth: true, controlHeight: true }
    children:
    - { name: A, LayoutElement: { minSize: 100, preferredSize: 200, flexibleSize: 1 } }
    - { name: B, LayoutElement: { preferredSize: 100, flexibleSize: 2 } })");
    // At 600 there are 300 to spare beyond the preferred 200 + 100, shared 1 to 2, so both get
    // 300. At 200 the row is halfway between the smallest total of 100 and the preferred 300, so A
    // gets 150 and B 50.
    for (const auto& [width, box] : {std::pair(600, "300 0 600 50"), {200, "150 0 200 50"}}) {
        Get<RectTransform>("Row").SetSize({width, 50});
        Step();
        EXPECT_EQ(Box("B"), box);
    }
}

TEST_F(LayoutTest, NestedGroupsSettleInOneStepWithHeightsFollowingWidths) {
    LoadCanvas(R"(
  - name: Dialog
    rect: { anchor: 0, pivot: 0, size: 320 }
    VerticalLayout: { padding: 10, controlWidth: true, controlHeight: true }
    ContentSizeFitter: { fitHeight: true }
    children:
    - { name: Message }
    - name: Grid
      GridLayout: { cellSize: [140, 30], spacing: 20 }
      children: [{ name: A }, { name: B }, { name: C }])");
    FindObject("Message")->AddComponent<Wrapping>();
    Step();
    // The padding leaves 300 of the width: Message becomes 40 high, and two cells of 140 with a
    // gap of 20 fit side by side. Three cells make two rows, 30 + 20 + 30 = 80, and 10 + 40 + 80 +
    // 10 is 140.
    EXPECT_EQ(Box("Dialog"), "0 0 320 140");
    EXPECT_EQ(Box("Message"), "10 90 310 130");
    EXPECT_EQ(Box("B"), "170 60 310 90");
    EXPECT_EQ(Box("C"), "10 10 150 40");
}

}  // namespace
}  // namespace Engine
