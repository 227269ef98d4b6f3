/*
 * Checks the way of a text from the translation tables to the screen: parsing, choice of language,
 * colour marks, reading direction, labels, pictures and mirrored layouts. The fixture writes a
 * small table and the settings that point to it, and tests add files or replace the settings
 * before they ask for texts. Changing the language then updates the components of a loaded scene.
 * Two tests go further: one feeds in damaged tables, the other compares the keys spelled out in
 * the source code with the game's own tables.
 */
#include <fstream>
#include <regex>

#include "Engine/Assets/Content.h"
#include "Engine/Interface/Slider.h"
#include "Engine/Platform/Device.h"
#include "Engine/Platform/Preferences.h"
#include "Engine/Rendering/Bitmap.h"
#include "Engine/Rendering/Screen.h"
#include "Engine/Text/RichText.h"
#include "Engine/Text/TextLayout.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Localization/ImageLocalizer.h"
#include "Framework/Localization/Localization.h"
#include "Framework/Localization/RightToLeftMirror.h"
#include "Framework/Localization/SimpleLocalization.h"
#include "Framework/Localization/TextLocalizer.h"
#include "Support/EngineTest.h"
#include "Support/Mutate.h"

namespace Kvo {
namespace {

using enum SystemLanguage;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

// Each entry has its purpose: Gate is translated into all three languages, Mixed has nested tags,
// an entity and a CDATA part, Won has colour marks and a placeholder but only English, and the
// last has no id and yields no key.
constexpr std::string_view table = R"(<localizationData>
<localization><id>Gate</id><English>Gate</English><French>Entrée</French><Hebrew>שער</Hebrew></localization>
<localization><id>Mixed</id><English><b>a</b> <i>b</i> &amp; <![CDATA[<u>c</u>]]></English></localization>
<localization><id>Won</id><English>%c:gold%Stars%ce% for %player%</English></localization>
<localization><English>No key</English></localization>
</localizationData>)";

class LocalizationTest : public EngineTest {
protected:
    LocalizationTest() {
        // Written before any test body runs, so the texts are there however early a test asks for
        // them.
        Write("Texts/A.xml", table);
        UseSource("fileSource: assets, localisationFiles: [Texts]");
    }

    void UseSource(std::string_view fields) {
        // The doubled braces are fmt's way to write single ones. FIELDS goes in as it is, so it
        // must be valid inside a YAML mapping.
        Write("Localization.yaml",
              fmt::format("{{ type: Localization, supportedLanguages: [English, French, Hebrew], {}, "
                          "textColors: {{ colorNames: [{{ Name: gold, Color: '#ffc233' }}] }} }}",
                          fields));
    }

    // A scene of one canvas over the whole of a 1000x500 screen, with CHILDREN indented beneath it.
    void LoadOnAScreenWideCanvas(std::string_view children) {
        // A fixed size makes the expected positions plain sums.
        Screen::SetSize({1000, 500});
        LoadScene(fmt::format("- name: Canvas\n  rect: fill\n  Canvas:\n  children:\n{}", children));
    }
};

TEST_F(LocalizationTest, GivesEachKeysTextAndLetsLaterTablesWin) {
    // The folder is searched with its subfolders, and this table comes after A.xml, so its Door
    // replaces Gate.
    Write("Texts/Below/B.xml",
          "<localizationData><localization><id>Gate</id><English>Door</English>"
          "</localization></localizationData>");
    // The keys are sorted and Gate is listed once, though two tables have it.
    EXPECT_THAT(Localization::LocalizationKeys(), ElementsAre("Gate", "Mixed", "Won"));
    EXPECT_EQ(Localization::Localize("Gate"), "Door");
    // Tags fall away and leave their text, while the CDATA part keeps its tags as plain
    // characters.
    EXPECT_EQ(Localization::Localize("Mixed"), "a b & <u>c</u>");
    EXPECT_EQ(Localization::Localize("Won"), "<color=#FFC233FF>Stars</color> for %player%");
    EXPECT_EQ(Localization::Localize("Nothing"), "Nothing");
    EXPECT_THAT(TakeWarnings(), Contains("Localization key not found: 'Nothing'"));

    Localization::SetCurrentLanguage(French);
    // The key is known but has no French text: that gives an empty string, not the key.
    EXPECT_EQ(Localization::Localize("Won"), "");
}

TEST_F(LocalizationTest, ColoursOnlyWellFormedMarkup) {
    // No colours are defined here, so every well-formed mark turns white, even one with an empty
    // name. A capital in the name, a line break, no text between the marks or marks in the wrong
    // order leave the text as it is.
    const std::pair<const char*, const char*> cases[] = {
        {"%c:x%a%ce% %c:x%a%ce%", "<color=#FFFFFF>a</color> <color=#FFFFFF>a</color>"},
        {"%c:Gold%a%ce% %c:%b%ce%", "%c:Gold%a%ce% <color=#FFFFFF>b</color>"},
        {"%c:x%a\nb%ce%", "%c:x%a\nb%ce%"},
        {"%c:x%%ce%", "%c:x%%ce%"},
        {"%ce% %c:x", "%ce% %c:x"},
    };
    for (const auto& [marked, colored] : cases) EXPECT_EQ(TextColors().ColorizeText(marked), colored);
}

TEST_F(LocalizationTest, StartsInTheChosenLanguageOrElseTheDevicesOrElseTheFirstOnOffer) {
    // The settings don't support German, which leaves Hebrew and French on offer, and the chosen
    // number is an index into those. So 1 is French; 2 is out of range and the device decides;
    // with -1 and an English device the first one, Hebrew, is taken.
    const std::tuple<int, SystemLanguage, SystemLanguage> cases[] = {
        {1, Hebrew, French}, {2, French, French}, {-1, English, Hebrew}};
    for (const auto& [chosen, device, expected] : cases) {
        // Each row needs a fresh start, or the language of the row before would still be set.
        Restart();
        Preferences::SetInt("chosenLanguage", chosen);
        Device::Get().language = device;
        Localization::UpdateLanguageSystems({German, Hebrew, French});
        EXPECT_EQ(Localization::CurrentLanguage(), expected);
    }
}

TEST_F(LocalizationTest, LoadsOnceAndSaysSoWhateverTheSourceHolds) {
    Write("Broken.xml", "<localizationData>\n<localization></localizationData>");
    Write("Empty.xml", "<localizationData/>");
    // The source, whether it gives any texts, and how many errors it logs. In the third row the
    // broken and the absent file log one each, and the table after them is still read.
    const std::tuple<const char*, bool, int> cases[] = {
        {"fileSource: assets, localisationFiles: [Broken, Texts/A]", true, 1},
        {"fileSource: assets, localisationFiles: [Empty]", false, 0},
        {"localisationFilesPath: [Broken.xml, Missing.xml, Texts/A.xml]", true, 2},
        {"localisationFilesPath: []", false, 0},
    };
    for (const auto& [source, hasTexts, errors] : cases) {
        UseSource(source);
        Restart();
        int loaded = 0;
        LoadScene("- { name: A, Text: , TextLocalizer: { localizationId: Gate } }");
        GameEventSystem::Events().localizationLoaded.DirectAddListener([&] { ++loaded; });
        // The label and this call both want the text, yet the tables must be loaded, and the event
        // raised, just once.
        Localization::Localize("Gate");
        Step(3);
        EXPECT_EQ(loaded, 1) << source;
        EXPECT_EQ(Localization::LocalizationKeys().empty(), !hasTexts) << source;
        EXPECT_EQ(std::ssize(TakeErrors()), errors) << source;
    }
}

TEST_F(LocalizationTest, LabelsFollowTheLanguageWithTheirFonts) {
    Write("LocalizedFontList.yaml", R"(
type: LocalizedFontList
fontOverrides: [{ overrideFont: [{ language: Hebrew, fontAsset: { family: Noto Sans } }] }])");
    LoadScene(R"(
- { name: A, Text: { fontStyle: italic }, TextLocalizer: { localizationId: Gate, toUpperInvariant: true } }
- { name: B, Text: , MultiPlatformTextLocalizer: { localizationId: Won, pcLocalizationId: Gate } })");
    const Text& label = Get<Text>("A");
    // The tests count as a PC, so the id for that platform goes before the general one.
    EXPECT_EQ(Get<Text>("B").text, "Gate");
    // The localizer adds bold to the label's own italic instead of replacing it.
    EXPECT_EQ(label.fontStyle, Text::FontStyle::BoldItalic);
    // The changes of language below must also work when a localizer has gone.
    DestroyImmediate(FindObject("B"));

    Localization::SetCurrentLanguage(Hebrew);
    Step();
    // The text starts with a right-to-left mark, and upper case changes nothing in Hebrew letters.
    EXPECT_EQ(label.text, "\u200Fשער");
    EXPECT_TRUE(label.font);

    Localization::SetCurrentLanguage(French);
    EXPECT_EQ(label.text, "ENTRÉE");
    // French has no font of its own, so the override for Hebrew must be taken back.
    EXPECT_FALSE(label.font);
}

TEST_F(LocalizationTest, ArabicAndHebrewReadFromTheRightWhateverTheyOpenWith) {
    // Both Hebrew lines open with Latin letters once the name is filled in. Judged by their first
    // letter they would read from the left, so each line needs its own mark.
    Write("Texts/R.xml", R"(<localizationData><localization><id>Hi</id><English>{0}, hi
Tilda</English><Hebrew>%c:gold%{0}%ce%, שלום
Tilda שלום</Hebrew></localization></localizationData>)");
    const auto linesFromTheRight = [] {
        // The name goes in after the lookup, so the direction has to be settled in the text before
        // it is known.
        const std::string text = fmt::format(fmt::runtime(Localization::Localize("Hi")), "Zoé");
        std::vector<bool> fromTheRight;
        for (const auto& line : TextLayout::Of(text, {}).lines) fromTheRight.push_back(line.rightToLeft);
        return fromTheRight;
    };
    EXPECT_THAT(linesFromTheRight(), ElementsAre(false, false));
    Localization::SetCurrentLanguage(Hebrew);
    EXPECT_THAT(linesFromTheRight(), ElementsAre(true, true));
}

TEST_F(LocalizationTest, APanelReadsFromTheRightInHebrewAndComesBackAsItWas) {
    LoadOnAScreenWideCanvas(R"(
  - name: Panel
    rect: { anchor: 0, pivot: 0, size: [400, 100] }
    RightToLeftMirror:
    HorizontalLayout: { padding: [10, 0, 30, 0], alignment: [0, 0.5] }
    children:
    - name: Label
      rect: { size: [100, 20] }
      Text: { alignment: left }
      children: [{ name: Underline, Image: { fill: fromLeft, fillAmount: 0.5 } }]
    - name: Slider
      rect: { size: [200, 20] }
      Slider: { value: 0.4, fill: ./Fill }
      children: [{ name: Fill, rect: fill }])");
    // Corners 0 and 2 lie opposite each other, which gives the left and right edges in whole
    // pixels.
    const auto across = [](std::string_view name) {
        const auto corners = Get<RectTransform>(name).WorldCorners();
        return std::pair(std::lround(corners[0].x), std::lround(corners[2].x));
    };
    const auto laidOut = [&] {
        Step();
        return std::tuple(across("Panel"), across("Label"), across("Slider"), across("Fill"),
                          Get<Text>("Label").alignment, Get<Image>("Underline").fill);
    };
    // Left edge and right edge of each. The padding of 10 puts the label at 10 to 110, the slider
    // follows up to 310, and 0.4 of its 200 fills 80, from 110 to 190.
    const auto leftToRight = std::tuple(std::pair(0L, 400L), std::pair(10L, 110L), std::pair(110L, 310L),
                                        std::pair(110L, 190L), Text::Alignment::Left, Image::Fill::FromLeft);
    EXPECT_EQ(laidOut(), leftToRight);

    Localization::SetCurrentLanguage(Hebrew);
    // Each x becomes 1000 - x: the panel's 0 to 400 turns into 600 to 1000, and the label's 10 to
    // 110 into 890 to 990. The padding changes sides with them.
    EXPECT_EQ(laidOut(), std::tuple(std::pair(600L, 1000L), std::pair(890L, 990L), std::pair(690L, 890L),
                                    std::pair(810L, 890L), Text::Alignment::Right, Image::Fill::FromRight))
        << "the slider and the bar fill from the right";

    Localization::SetCurrentLanguage(French);
    EXPECT_EQ(laidOut(), leftToRight);
}

TEST_F(LocalizationTest, ARouteReadsFromTheRightWithItsDrawingTurnedOverAndItsStarsTiltedTheOtherWay) {
    // Two mirrors, one inside the other: the page moves its children to the other side, and the
    // route turns its own drawing over.
    LoadOnAScreenWideCanvas(R"(
  - name: Page
    rect: { size: [600, 200] }
    RightToLeftMirror:
    children:
    - { name: Star, rect: { position: [-200, 40], size: 30 }, rotation: 14 }
    - name: Route
      rect: { position: [50, 0], size: 0 }
      RightToLeftMirror: { turnOver: true }
      children: [{ name: Leg, rect: { anchor: [0, 0.5], pivot: [0, 0.5], position: [-250, 0], size: [100, 20] } }])");
    const auto seen = [&] {
        Step();
        const auto corners = Get<RectTransform>("Leg").WorldCorners();
        // In a drawing that is turned over the corners change sides, so left and right are sorted
        // out here.
        const float left = std::min(corners[0].x, corners[2].x);
        const float right = std::max(corners[0].x, corners[2].x);
        return std::tuple(std::lround(Get<RectTransform>("Star").GetTransform().Position().x),
                          std::lround(Get<RectTransform>("Star").GetTransform().LocalEulerAngles().z),
                          std::lround(left), std::lround(right),
                          Get<RectTransform>("Leg").AnchoredPosition().x);
    };
    // The leg is drawn from x 300 to 400: 500 at the middle of the screen, 50 to the route, 250 back.
    const auto leftToRight = std::tuple(300L, 14L, 300L, 400L, -250.f);
    EXPECT_EQ(seen(), leftToRight);

    Localization::SetCurrentLanguage(Hebrew);
    // The star goes from 300 to 700 and tilts the other way. The page moves the route from 550 to
    // 450, and turned over, the leg runs from 700 back to 600. Its own position stays -250, as
    // only its parent is turned.
    EXPECT_EQ(seen(), std::tuple(700L, -14L, 600L, 700L, -250.f)) << "its own mirror turns the route once";

    Localization::SetCurrentLanguage(French);
    EXPECT_EQ(seen(), leftToRight);
}

TEST_F(LocalizationTest, AnImageShowsItsLanguagesPictureOrKeepsTheOneItHas) {
    Write("Usual.yaml", "{ type: Sprite, texture: Dot }");
    Write("Porte.yaml", "{ type: Sprite, texture: Dot }");
    const Bitmap dot{.size = {1, 1}, .bytes = {255, 255, 255, 255}};
    // Both sprites name the texture Dot, so the picture is saved beside their files.
    ASSERT_TRUE(dot.SavePng(Global<Content>().Locate("Usual", ".yaml")->replace_filename("Dot.png")));
    LoadScene(R"(
- name: Sign
  Image: { sprite: Usual }
  ImageLocalizer: { image: ., config: { entries: [{ language: French, sprite: Porte }] } })");
    const Image& image = Get<Image>("Sign");
    EXPECT_EQ(image.sprite->Path(), "Usual");
    Localization::SetCurrentLanguage(French);
    EXPECT_EQ(image.sprite->Path(), "Porte");
    Localization::SetCurrentLanguage(Hebrew);
    // Hebrew has no entry, so the picture last shown stays, not the one the scene began with.
    EXPECT_EQ(image.sprite->Path(), "Porte");
    EXPECT_THAT(TakeInfos(), Contains("No sprite found for language: Hebrew"));
}

TEST_F(LocalizationTest, TheSimpleVariantTreatsAMissingTranslationAsAnUnknownKey) {
    Device::Get().language = French;
    LoadScene(
        "- { name: A, SimpleLocalization: { supportedLanguages: [French], localisationFile: Texts/A } }");
    EXPECT_EQ(SimpleLocalization::Localize("Gate"), "Entrée");
    // Won has no French text, and the key comes back, where Localization gives an empty string.
    EXPECT_EQ(SimpleLocalization::Localize("Won"), "Won");
    SimpleLocalization::Instance()->SetCurrentLanguage(English);
    EXPECT_EQ(SimpleLocalization::Localize("Gate"), "Gate");
}

TEST_F(LocalizationTest, TenThousandDamagedTablesEachGiveTextsOrALoggedError) {
    // A fixed seed damages the tables in the same way on each run, so the limits below hold every
    // time.
    RandomGenerator random(7);
    int refused = 0;
    for (int i = 0; i < 10'000; ++i) {
        refused += !SkipOnError([&] {
            for (const auto& entry : TranslationTable::Parse(Mutate(std::string(table), random), "T.xml")) {
                for (const auto& [language, text] : entry.texts) {
                    // What survives the parser goes on through direction, colours and rich text,
                    // as these must cope with odd texts too.
                    const std::string marked = Phrasebook::InReadingDirection(text, language);
                    RichText::Parse(TextColors().ColorizeText(marked), {});
                }
            }
        });
    }
    // Each refused table logs exactly one error, which names the table and a place in it.
    EXPECT_THAT(TakeErrors(), testing::AllOf(testing::SizeIs(refused), testing::Each(HasSubstr("T.xml:"))));
    // The limits make sure that the damage leads often enough both to refusal and to texts that
    // are processed.
    EXPECT_GT(refused, 1000);
    EXPECT_LT(refused, 9900);
}

// Runs on the game's built data, not on tables written by a test.
class GameTexts : public EngineTest {
protected:
    GameTexts() : EngineTest({Built("data")}) {}
};

// The content check sees only the keys that data gives.
TEST_F(GameTexts, EveryKeyThatTheCodeSpellsOutIsInATable) {
    // Finds quoted names that begin with GUI_ and literals passed alone to Localize. "GUI_Menu"
    // counts, but "GUI_Menu_" does not: with an underscore at its end it can be the start of a
    // longer key.
    const std::regex literal(R"re("(GUI_\w*[A-Za-z0-9])"|Localize\("([^"]+)"\))re");
    const std::vector<std::string> keys = Localization::LocalizationKeys();
    int found = 0;
    for (const auto& file : std::filesystem::recursive_directory_iterator(Built("../../src"))) {
        std::ifstream stream(file.path());
        for (std::string line; file.is_regular_file() && std::getline(stream, line);) {
            // The expression is slow: spare it the lines that can't match.
            const auto has = [&](std::string_view part) { return line.find(part) != std::string::npos; };
            if (!has("GUI_") && !has("Localize(")) continue;
            for (std::sregex_iterator match(line.begin(), line.end(), literal), end; match != end; ++match) {
                // Only one of the two groups takes part in a match and the other is empty, so
                // joining them gives the key.
                const std::string key = match->str(1) + match->str(2);
                EXPECT_TRUE(std::ranges::binary_search(keys, key))
                    << file.path().filename() << " uses '" << key << "', which is not in content/Texts";
                ++found;
            }
        }
    }
    // Without this, a wrong folder or an expression that matches nothing would pass unnoticed.
    EXPECT_GT(found, 0);
}

}  // namespace
}  // namespace Kvo
