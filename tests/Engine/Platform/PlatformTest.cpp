/*
 * Checks the platform layer's handling of outside input: requested frame rates, addresses to open,
 * locale names and screen sizes given as text.
 */
#include "Engine/Platform/Device.h"
#include "Engine/Platform/FramePacer.h"
#include "Engine/Platform/Launch.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

using namespace std::chrono_literals;
using PlatformTest = EngineTest;

TEST_F(PlatformTest, FramesKeepToTheRateAndAStallIsNotMadeUpFor) {
    for (const auto [requested, expected] : {std::pair{60, 60}, {30, 30}, {120, 120}, {1000, 60}, {-1, 60}}) {
        FramePacer pacer;
        FramePacer::Clock::time_point now(1h);
        pacer.NextFrame(now, requested);
        // If the pacer made up for these five seconds, frames would come in a burst and the count
        // would be far too high.
        now += 5s;

        int frames = 0;
        // Each frame takes 1 ms of work. At 60 a second the frames fall at 0 to 983 ms and the
        // next at 1000, so stopping at 999 ms counts exactly 60.
        for (const auto end = now + 999ms; (now = pacer.NextFrame(now, requested)) < end; now += 1ms)
            ++frames;
        EXPECT_EQ(frames, expected) << requested;
    }
}

TEST_F(PlatformTest, OnlyWebAndMailAddressesAreOpened) {
    for (const char* address : {"https://example.org/?a=1&b=$(x)", "file:///etc/passwd", "--help", ""}) {
        Device::Get().OpenAddress(address);
    }
    EXPECT_THAT(Device::Get().addressesToOpen, testing::ElementsAre("https://example.org/?a=1&b=$(x)"));
}

TEST_F(PlatformTest, LocalesNameTheirLanguage) {
    EXPECT_EQ(LanguageOfLocale("pt", "BR"), SystemLanguage::Portuguese);
    EXPECT_EQ(LanguageOfLocale("zh", "TW"), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(LanguageOfLocale("zh", ""), SystemLanguage::ChineseSimplified);
    EXPECT_EQ(LanguageOfLocale("C", ""), SystemLanguage::Unknown);
}

TEST_F(PlatformTest, OnlyPossibleScreenSizesAreRead) {
    EXPECT_EQ(ParseScreenSize("800x600"), Vector2Int(800, 600));
    // "0x600" is a width of zero, not a hexadecimal number, and the last width overflows an int.
    for (const char* text : {"", "800", "x", "0x600", "-8x6", "800x600x1", "8.5x6", "99999999999x1"}) {
        EXPECT_FALSE(ParseScreenSize(text)) << text;
    }
}

}  // namespace
}  // namespace Engine
