/*
 * Runs the built playtest tool on a small content folder and checks the text that it prints. The
 * fixture's constructor writes a settings file and a Menu scene, and a test adds to them or
 * replaces them with Write before it starts the tool. Play saves its script to a file and goes
 * through Playtest, which points the tool at that content and returns what RunTool gives. A run
 * that went wrong is known by output that ends in "failed".
 */
#include <fstream>

#include "Engine/Rendering/Bitmap.h"
#include "Support/EngineTest.h"
#include "Support/Tools.h"

namespace Engine {
namespace {

using testing::AllOf;
using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;

class PlaytestTest : public EngineTest {
protected:
    PlaytestTest() {
        Write("EngineSettings.yaml", "{ type: EngineSettings, firstScene: Menu }");
        Write("Menu.scene.yaml", R"(
- name: Menu
  rect: fill
  Canvas:
  GraphicRaycaster:
  children:
    - name: Close
      rect: { anchor: [1, 1], position: [-100, -100] }
      Image: { color: red }
      Button: { onClick: [{ target: ../Panel, call: GameObject.SetActive, with: false }] }
    - { name: Panel, Image: , Text: { text: Gate 12 } }
)");
    }

    std::string Playtest(std::vector<std::string> arguments) {
        // The options go in front of the command, so Playtest({"content"}) runs playtest --data
        // <scratch>/data content.
        arguments.insert(arguments.begin(), {Built("playtest"), "--data", scratch / "data"});
        return RunTool(arguments);
    }

    std::string Play(std::string_view script) {
        // The stream is a temporary that closes at the end of this statement, so the whole script
        // is on disk before the tool opens it.
        std::ofstream(scratch / "test.play") << script;
        return Playtest({"script", scratch / "test.play", "--shots", scratch});
    }
};

TEST_F(PlaytestTest, PlaysAScriptThroughThePointer) {
    // The drag starts on Close but lets go at 0 0, so it must not count as a click and Panel stays
    // active. Only the tap switches Panel off, and the restart has to bring it back.
    const std::string said = Play(R"(
        resize 400x300  # the button moves with the corner
        expect Panel says "Gate 12"
        expect Pan* says "Gate 12"  # a name that ends as the game pleases
        expect Close Image.color.g = 0
        shot menu
        drag Close 0 0
        expect Panel active
        tap Close
        until not Panel active within 1
        tree Menu
        restart
        expect Panel active)");

    EXPECT_THAT(said, AllOf(HasSubstr("  Panel (inactive) [Image]"), Not(EndsWith("failed"))));
    const auto shot = Bitmap::Load(scratch / "menu.png");
    // An assertion rather than an expectation, because the next line dereferences the picture.
    ASSERT_TRUE(shot);
    // The button hangs 100 in from the corner of a 400x300 view: 400 - 100 = 300 and 300 - 100 =
    // 200.
    EXPECT_EQ(shot->At({300, 200}), Color::red);
}

TEST_F(PlaytestTest, AScriptFailsAtTheLineThatWentWrong) {
    const std::pair<const char*, const char*> cases[] = {
        {"tpa Close", "did you mean 'tap'"},
        {"tap Nothing", "no active object"},
        {"tap Clothes*", "no active object"},
        {"wait 1 2", "unexpected '2'"},
        {"until not Panel exists within 0.1", "it exists"},
        {"expect not Close Image.colour.r = 0", "no described number"},
        {"scene Missing", "logged an error"},
    };
    for (const auto& [step, complaint] : cases) {
        EXPECT_THAT(Play(fmt::format("wait 0\n{}", step)),
                    AllOf(HasSubstr("test.play:2"), HasSubstr(complaint), EndsWith("failed")));
    }
}

TEST_F(PlaytestTest, ContentFindsMistakesInFilesThatNothingUses) {
    // The two files are the ones that the fixture wrote. The whole output is compared, so an extra
    // warning would fail here too.
    EXPECT_EQ(Playtest({"content"}), "2 files, 0 errors, 0 warnings\n");

    // The Menu scene refers to none of these files, so their mistakes are found only if the tool
    // opens each file itself. D.png is expected without a line number, as it isn't text.
    Write("A.yaml", "type: Materiel");
    Write("B.template.yaml", "Camera: { dept: 1 }");
    Write("C.scene.yaml", "- { template: Missing }");
    Write("D.png", "no picture");
    Write("E.template.yaml",
          "Animator: { controller: { states: { A: {}, B: { tracks: { Hat:scale: 2 } } } } }");
    EXPECT_THAT(Playtest({"content"}),
                AllOf(HasSubstr("A.yaml:1"), HasSubstr("B.template.yaml:1"), HasSubstr("C.scene.yaml:1"),
                      HasSubstr("D.png"), HasSubstr("E.template.yaml:1"), EndsWith("failed")));
}

TEST_F(PlaytestTest, ChecksTheTextsAndSwitchesTheirLanguage) {
    Write("Localization.yaml",
          "{ type: Localization, supportedLanguages: [English, French], localisationFilesPath: [T.xml] }");
    Write("T.xml", R"(<localizationData>
<localization><id>Gate</id><English>Gate</English></localization>
<localization><id>Gate</id><English>Gate</English><French>Porte</French></localization>
</localizationData>)");
    Write("Menu.scene.yaml", "- { name: Sign, Text: , TextLocalizer: { localizationId: Gate } }");
    Write("A.template.yaml", "TextLocalizer: { localizationId: Gat }");

    EXPECT_THAT(
        Playtest({"content"}),
        AllOf(HasSubstr("T.xml:2: 'Gate' has no French text"), HasSubstr("T.xml:3: 'Gate' is already"),
              HasSubstr("A.template.yaml:1: unknown text key 'Gat'"), EndsWith("failed")));
    EXPECT_THAT(Play("expect Sign says Gate\nlanguage French\nexpect Sign says Porte"),
                Not(EndsWith("failed")));
}

TEST_F(PlaytestTest, ContentRunsTheSanityChecksOfComponents) {
    Write("A.template.yaml", "{ name: Shelf, active: false, AudioManager: , ProductButton: }");
    EXPECT_THAT(Playtest({"content"}), HasSubstr("0 errors"));

    // The template alone brought no errors. The same components must be complained about once a
    // scene uses them, even though the object is inactive.
    Write("B.scene.yaml", "- template: A");
    EXPECT_THAT(Playtest({"content"}),
                AllOf(HasSubstr("Master Mixer variable is null."),
                      HasSubstr("ProductButton Shelf has no loot"), EndsWith("failed")));
}

TEST_F(PlaytestTest, PlaysALevelOfTheGameAndReportsOnIt) {
    EXPECT_THAT(RunTool({Built("playtest"), "levels"}), testing::StartsWith("CheckIn_01\nCheckIn_02\n"));
    EXPECT_THAT(
        RunTool({Built("playtest"), "level", "CheckIn_1"}),
        AllOf(HasSubstr("did you mean 'CheckIn_01'"), HasSubstr(R"("finished":false)"), EndsWith("failed")));

    // The output has to end with the closing brace of the report, so a trailing "failed" would
    // break the match.
    EXPECT_THAT(RunTool({Built("playtest"), "level", "CheckIn_01", "--events", scratch / "events"}),
                AllOf(HasSubstr(R"({"level":"CheckIn_01","finished":true,)"), EndsWith("}\n")));
    EXPECT_THAT(Contents(scratch / "events"), AllOf(HasSubstr(" 0 startOfShift CheckIn_01\n"),
                                                    HasSubstr(" spawnCustomer Customer {Time =")));
}

}  // namespace
}  // namespace Engine
