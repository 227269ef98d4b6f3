/*
 * Draws a 64 by 36 screen stretched into a larger rectangle and reads single pixels back to check
 * its place and that it is not upside down.
 */
#include "Engine/Rendering/Gl.h"
#include "Engine/Rendering/Screen.h"
#include "Support/DrawingTest.h"

namespace Engine {
namespace {

using StretchTest = DrawingTest;

// glReadPixels counts y from the bottom, so a small y is low in the picture.
int RedAt(int x, int y) {
    std::array<std::uint8_t, 4> pixel{};
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel.data());
    return pixel[0];
}

TEST_F(StretchTest, ASmallScreenFillsItsPlaceTheRightWayUp) {
    Screen::SetSize({64, 36});
    LoadScene("- { name: LowerHalf, Camera: { backgroundColor: red, rect: [0, 0, 1, 0.5] } }");
    // The picture covers x from 100 to 740 and y from 0 to 360, so the red lower half ends at y =
    // 180.
    Drawing::DrawFrameStretched({100, 0, 640, 360});

    EXPECT_EQ(RedAt(730, 160), 255);
    EXPECT_EQ(RedAt(730, 200), 0);
    EXPECT_EQ(RedAt(90, 160), 0);
}

}  // namespace
}  // namespace Engine
