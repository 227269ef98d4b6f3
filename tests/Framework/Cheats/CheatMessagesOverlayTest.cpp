#include "Framework/Cheats/CheatMessages.h"
#include "Framework/Prelude.h"
#include "Support/DrawingTest.h"

namespace Kvo {
namespace {

class CheatMessagesOverlayTest : public DrawingTest {
protected:
    /// The lowest row of the next frame with a pixel that is mostly red (0) or green (1).
    std::optional<int> LowestRowOf(int channel) {
        Step();
        const Bitmap picture = Drawing::Capture();
        for (int y = 0; y < 200; ++y) {
            for (int x = 0; x < 40; ++x) {
                const Vector4 color = picture.At({x, y}).ToVector();
                if (color[channel] > color[1 - channel] + 0.3f) return y;
            }
        }
        return std::nullopt;
    }
};

TEST_F(CheatMessagesOverlayTest, TheNewestMessageIsAtTheBottomAndIsDrawnOnceMoreWhenItExpires) {
    LoadScene("- { name: A, CheatMessagesOverlay: }");
    CheatMessages::Display("<color=red>older</color>");
    CheatMessages::Display("<color=green>newer</color>", 0.21f);
    const auto older = LowestRowOf(0);
    EXPECT_LT(LowestRowOf(1).value(), older.value());

    // Drawn up to 0.2 s; then it expires in a frame that has not been drawn yet, and another comes.
    for (int frame = 0; frame < 10; ++frame) ASSERT_TRUE(LowestRowOf(1));
    Step();
    CheatMessages::Display("plain");
    EXPECT_TRUE(LowestRowOf(1));
    EXPECT_FALSE(LowestRowOf(1));
    EXPECT_EQ(LowestRowOf(0), older);
}

TEST_F(CheatMessagesOverlayTest, OneFrameMessagesShowOnceAndNeverPileUp) {
    CheatMessages::Show("stale", CheatMessages::Position::Top);
    Step();
    CheatMessages::Show("<color=green>new</color>", CheatMessages::Position::Top);
    EXPECT_EQ(CheatMessages::DebugMessages().size(), 1);

    LoadScene("- { name: A, CheatMessagesOverlay: }");
    EXPECT_TRUE(LowestRowOf(1));
    EXPECT_FALSE(LowestRowOf(1));
}

}  // namespace
}  // namespace Kvo
