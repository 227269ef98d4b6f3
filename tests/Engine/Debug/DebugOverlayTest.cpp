/*
 * Draws labels and lines over an otherwise empty scene and counts coloured pixels in the captured
 * frame, once while they should show and once after they should have gone.
 */
#include "Engine/Debug/DebugOverlay.h"
#include "Support/DrawingTest.h"

namespace Engine {
namespace {

class DebugOverlayTest : public DrawingTest {
protected:
    DebugOverlayTest() { LoadScene("- { name: Camera, tag: MainCamera, position: [0, 0, -10], Camera: }"); }

    /// How many pixels of the next frame are mostly of one of the colours red (0), green (1) and blue (2).
    int PixelsOf(int channel) {
        Step();
        const Bitmap picture = Drawing::Capture();
        int count = 0;
        for (std::size_t i = 0; i < picture.bytes.size(); i += 4) {
            // Compares with the next channel round, so red with green and blue with red; white and
            // grey have equal channels and don't count.
            count += picture.bytes[i + channel] > picture.bytes[i + (channel + 1) % 3] + 60;
        }
        return count;
    }
};

TEST_F(DebugOverlayTest, LabelsWrapTakeColoursAndLastAsLongAsTheirOwner) {
    Transform& owner = GameObject::Create("Owner").GetTransform();
    DebugOverlay::AddPass(owner, [](DebugGui& gui) {
        gui.Label("No <color=red>active mouse</color> found");
        // At a width of 40 the text must break at the space, just as at a written line break.
        EXPECT_EQ(gui.LabelHeight("one two", 40), gui.LabelHeight("one\ntwo", 400));
        EXPECT_EQ(gui.LabelHeight("<b>one</b> two", 80), gui.LabelHeight("one", 400));
    });
    EXPECT_GT(PixelsOf(0), 50);

    // Destroying the owner is all it takes to end the pass.
    Destroy(owner.GetGameObject());
    EXPECT_EQ(PixelsOf(0), 0);
}

TEST_F(DebugOverlayTest, ALineShowsForItsDuration) {
    DebugOverlay::DrawLine({-1, 0, 0}, {1, 0, 0}, Color::green, 0.1f);
    EXPECT_GT(PixelsOf(1), 10);
    StepSeconds(0.1f);
    EXPECT_EQ(PixelsOf(1), 0);
}

}  // namespace
}  // namespace Engine
