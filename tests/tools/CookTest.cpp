/*
 * Runs the cook program on small folders of sources and checks the files it leaves and the words
 * it prints. A test writes its sources, calls Cook, and then reads the cooked folder as text or,
 * for sounds, as samples. Both folders stay between the runs of one test, and that is how it can
 * tell what is cooked anew and what is left alone.
 */
#include <cmath>
#include <fstream>

#include <fmt/format.h>

#include "Engine/Audio/SoundFile.h"
#include "Support/Hearing.h"
#include "Support/Tools.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;

class CookTest : public EngineTest {
protected:
    void WriteSource(const std::string& file, std::string_view text) {
        create_directories((sources / file).parent_path());
        std::ofstream(sources / file) << text;
    }

    void WriteSheet(const std::string& file, std::string_view elements) {
        WriteSource(file,
                    fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='-9 -9 99 99'>\n{}</svg>",
                                elements));
    }

    std::string Cook() { return RunTool({Built("cook"), sources, cooked}); }

    Recording Decode(const std::string& file) const {
        SoundFile sound(cooked / file);
        Recording whole{std::vector<float>(sound.Frames() * sound.Channels())};
        sound.Read(whole.samples);
        return whole;
    }

    const std::filesystem::path sources = scratch / "sources";
    const std::filesystem::path cooked = scratch / "cooked";
};

TEST_F(CookTest, CutsSpritesToTheirInkOrTheirBox) {
    WriteSheet("Shared.svg", "<style>:root { --ink: #335; }</style><rect id='tile' width='20' height='10'/>");
    WriteSheet("Art/Ui.svg", R"svg(
        <g id="Panel" transform="translate(300, 40)" data-pivot="5 10" data-border="1 2 3 4">
            <use href="#tile" fill="var(--ink)"/>
        </g>
        <g id="Wall" data-box="0 0 900 600" data-density="1">
            <filter id="still"><feOffset/></filter>
            <rect width="1000" height="700" filter="url(#still)"/>
        </g>
        <g id="Far" transform="translate(2000, -900)"><use href="#tile" filter="url(#still)"/></g>
        <g id="Badge" data-alone="true"><use href="#tile"/></g>)svg");
    // The sheet makes several sprites but counts once, and Shared.svg isn't counted. The blank
    // after the number keeps 1 from matching 10.
    EXPECT_THAT(Cook(), HasSubstr("Cooked 1 "));

    // At density 2 the tile of 20 by 10 becomes 40 by 20 pixels, and the border 1 2 3 4 becomes 2
    // 4 6 8. The pivot is a share of the box counted from the bottom: 5 / 20 = 0.25, and 10 of 10
    // downwards gives 0.
    EXPECT_EQ(Contents(cooked / "Art/Ui/Panel.yaml"),
              "type: Sprite\ntexture: Art/Ui\nrect: [4, 4, 40, 20]\npivot: [0.25000, 0.00000]\n"
              "border: [2, 4, 6, 8]\ndensity: 2\n");
    EXPECT_THAT(Contents(cooked / "Art/Ui/Wall.yaml"),
                AllOf(HasSubstr("texture: Art/Ui/Wall\nrect: [0, 0, 900, 600]"), HasSubstr("opaque: true")));
    EXPECT_THAT(Contents(cooked / "Art/Ui/Badge.yaml"),
                HasSubstr("texture: Art/Ui/Badge\nrect: [0, 0, 40, 20]"));
}

TEST_F(CookTest, CooksOnlyWhatChangedAndRemovesWhatIsLeftOver) {
    WriteSource("Old/Level.yaml", "a: 1");
    WriteSource("Table.json", "{}");
    WriteSheet("Ui.svg", "<g id='Dot'><circle r='4'/></g>");
    EXPECT_THAT(Cook(), HasSubstr("Cooked 3 "));
    EXPECT_EQ(Cook(), "");

    // The sheet draws on the shared style, so this change cooks Ui.svg again but neither of the
    // other two files.
    WriteSheet("Shared.svg", "<style>circle { fill: red; }</style>");
    EXPECT_THAT(Cook(), HasSubstr("Cooked 1 "));
    remove(cooked / "Table.json");
    EXPECT_THAT(Cook(), HasSubstr("Cooked 1 "));

    remove_all(sources / "Old");
    WriteSheet("Ui.svg", "<g id='Spot'><circle r='4'/></g>");
    EXPECT_THAT(Cook(), HasSubstr("Cooked 1 "));
    EXPECT_TRUE(exists(cooked / "Ui/Spot.yaml"));
    EXPECT_FALSE(exists(cooked / "Ui/Dot.yaml"));
    EXPECT_FALSE(exists(cooked / "Old"));
}

TEST_F(CookTest, BlamesTheLineOfABrokenSheetUntilItIsMended) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"<g id='A'>\n<circle r='4'></g>", "Ui.svg:3: error: "},
        {"<g id='A'>\n\n<use href='#gone'/></g>", "Ui.svg:4: error: nothing has the id 'gone'"},
        {"<g id='A' fill='var(--pink)'/>", "Ui.svg:2: error: unknown variable --pink"},
        {"<g id='A' data-box='1 2'/>", "Ui.svg:2: error: data-box takes 4 numbers"},
        {"<g id='A'/>", "Ui.svg:2: error: 'A' draws nothing"},
    };
    for (const auto& [elements, error] : cases) {
        WriteSheet("Ui.svg", elements);
        EXPECT_THAT(Cook(), AllOf(HasSubstr(error), HasSubstr("failed")));
    }
    // Nothing has changed since the last case, and yet it must fail again: a sheet that failed
    // doesn't count as cooked.
    EXPECT_THAT(Cook(), HasSubstr("failed"));
}

TEST_F(CookTest, ALoopLastsItsBarsAndRingsOnOverItsBeginning) {
    // At 240 quarter notes a minute a bar of four lasts one second, so the loop's two bars make 2
    // s * 2 channels * 44100 = 176400 samples. Each bar opens with a rest, and the last note
    // stands at the very end to ring on past it.
    const std::string tune = "M:4/4\nL:1/4\nQ:1/4=240\nK:C\n%%MIDI program 11\nz2 C z | z2 E G |\n";
    WriteSource("Loop.abc", "X:1\n%%cook loop\n" + tune);
    WriteSource("Intro.abc", "X:1\n%%cook intro\n" + tune + "z4 |\n");
    // A second of hum that swells in from silence and fades out over a half second more.
    WriteSource("Hum.sox", "%%cook loop 1\nsynth 1.5 sine 300 fade t 0.5 1.5 0.5");
    EXPECT_THAT(Cook(), HasSubstr("Cooked 3 "));

    Recording loop = Decode("Loop.ogg");
    Recording intro = Decode("Intro.ogg");
    Recording hum = Decode("Hum.ogg");
    EXPECT_EQ(loop.samples.size(), 2 * 2 * 44'100);
    EXPECT_EQ(intro.samples.size(), 3 * 2 * 44'100);
    EXPECT_EQ(hum.samples.size(), 44'100);
    EXPECT_LT(std::abs(hum.samples.back() - hum.samples.front()), 0.02f) << "a click where it starts again";
    // What the game reads in place of opening each sound.
    EXPECT_EQ(Contents(cooked / "Loop.length"), "88200 44100\n");
    EXPECT_EQ(Contents(cooked / "Intro.length"), "132300 44100\n");
    // Only the first 1000 samples count from here on: the loop must hold the ringing of its last
    // note there, while the intro is still at its rest.
    loop.samples.resize(1000);
    intro.samples.resize(1000);
    hum.samples.resize(1000);
    EXPECT_GT(loop.Peak(), 0.02f);
    EXPECT_LT(intro.Peak(), 0.001f);
    EXPECT_GT(hum.Peak(), 0.02f);
}

TEST_F(CookTest, EffectsAreTrimmedAndEquallyLoud) {
    // The first layer sounds from 1.0 to 1.2 s and the second from 1.2 to 1.3 s, with silence
    // before and after, so 0.3 s should be left.
    WriteSource("Faint.sox",
                "# Two layers in a row.\nsynth 0.2 sine 900 vol 0.01 pad 1\n"
                "synth 0.1 sine 900 vol 0.01 pad 1.2 1");
    WriteSource("Loud.sox", "synth 0.3 sine 900");
    EXPECT_THAT(Cook(), HasSubstr("Cooked 2 "));
    EXPECT_NEAR(Decode("Faint.ogg").samples.size(), 0.3 * 44'100, 50);
    EXPECT_NEAR(Decode("Faint.ogg").Peak(), Decode("Loud.ogg").Peak(), 0.03f);
}

TEST_F(CookTest, BlamesTheLineOfABrokenSound) {
    WriteSource("Bars.abc", "X:1\nM:4/4\nL:1/4\nK:C\nCDEF | CDEF |\nCDE | CDEF |\n");
    WriteSource("Use.abc", "X:1\n%%cook lopo\nK:C\nC\n");
    WriteSource("Typo.sox", "synth 0.1 sine 900\n\nsynth 0.1 sine 900 vol loud");
    WriteSource("Silent.sox", "");
    WriteSource("Endless.sox", "synth 0.1 sine 900\n%%cook loop");
    // One run has to report all five, so the program must go on after the first broken file.
    EXPECT_THAT(Cook(),
                AllOf(HasSubstr("Bars.abc:6: "), HasSubstr("Use.abc:2: "), HasSubstr("Typo.sox:3: "),
                      HasSubstr("Silent.sox:1: "), HasSubstr("Endless.sox:2: "), HasSubstr("failed")));
}

TEST_F(CookTest, LeavesAFolderOfOtherFilesAlone) {
    WriteSource("Table.json", "{}");
    create_directories(cooked / "Holiday photos");
    // Leftovers of earlier runs are removed, but a folder that the program didn't make has to stop
    // it instead.
    EXPECT_THAT(Cook(), HasSubstr("failed"));
    EXPECT_TRUE(exists(cooked / "Holiday photos"));
}

}  // namespace
}  // namespace Engine
