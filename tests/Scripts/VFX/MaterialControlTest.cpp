/*
 * Loads sprites with material controls, starts blinks, fades and tints on them, steps the engine
 * and reads the outcome from the renderers' own properties. Three tests follow Desk, which has a
 * control for a single object; the last follows Bench, whose control hands its looks on to its
 * children. Where no step lies between a call and a check, the effect has to be there at once.
 */
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/VFX/SimpleInstancedMaterialControl.h"
#include "Support/FloorTest.h"

namespace {

class MaterialControlTest : public FloorTest {
protected:
    // Desk's default tint differs from white, so a return to the default can be told from plain
    // white. Lost starts inactive, as the one part that Bench must pass over.
    MaterialControlTest() {
        LoadScene(R"(
- name: Desk
  SpriteRenderer: {}
  SimpleInstancedMaterialControl: { defaultTint: "#eeeeee" }
- name: Bench
  SpriteRenderer: {}
  MultipleInstancedMaterialControl: {}
  children:
    - { name: Leg, SpriteRenderer: {}, SimpleInstancedMaterialControl: {} }
    - { name: Seat, SpriteRenderer: {}, SimpleInstancedMaterialControl: {} }
    - { name: Lost, active: false, SpriteRenderer: {}, SimpleInstancedMaterialControl: {} })");
    }

    static SimpleInstancedMaterialControl& Control(std::string_view name) {
        return Get<SimpleInstancedMaterialControl>(name);
    }
    static float Shown(std::string_view name) {
        return Get<SpriteRenderer>(name).GetProperty(Properties::emission).x;
    }
    static Color Tinted(std::string_view name) {
        return Color::FromVector(Get<SpriteRenderer>(name).GetProperty(Properties::color));
    }
};

TEST_F(MaterialControlTest, AHoverHoldsTheObjectLitOverAHighlightUntilItFadesOut) {
    SimpleInstancedMaterialControl& desk = Control("Desk");
    desk.HighlightBlink();
    StepSeconds(0.1f);
    const float blinking = Shown("Desk");
    EXPECT_GT(blinking, 0);

    // StepSeconds(0.1f) is six frames, within which a fade of 100 has to reach its full 0.8.
    desk.FadeInEmission(0.8f, 100);
    StepSeconds(0.1f);
    EXPECT_FLOAT_EQ(Shown("Desk"), 0.8f);
    StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(Shown("Desk"), 0.8f) << "the blink goes on, unseen";

    desk.StopHighlightBlink();
    StepSeconds(0.2f);
    EXPECT_FLOAT_EQ(Shown("Desk"), 0.8f) << "a hover is not a highlight";

    desk.HighlightBlink();
    desk.FadeOutEmission(0.8f, 100);
    StepSeconds(0.3f);
    EXPECT_GT(Shown("Desk"), 0) << "the blink shows again";
    desk.StopHighlightBlink();
    EXPECT_EQ(Shown("Desk"), 0);
    EXPECT_EQ(Tinted("Desk"), *Color::Parse("#eeeeee"));
}

TEST_F(MaterialControlTest, AnErrorBlinkGoesFromWhiteToTheErrorColourThreeTimesAndOnlyAStopEndsIt) {
    SimpleInstancedMaterialControl& desk = Control("Desk");
    const Color error = GameParameters::Get().materialErrorBlinkColor;
    desk.ErrorBlink();
    EXPECT_EQ(Tinted("Desk"), Color::white);
    // Each blink is 15 frames to the error colour and 15 back, so three take 90. The tolerance of
    // 0.1 is there because no frame has to land on either end exactly.
    for (int blink = 0; blink < 3; ++blink) {
        StepSeconds(0.25f);
        EXPECT_LT(distance(Tinted("Desk").ToVector(), error.ToVector()), 0.1f) << "blink " << blink;
        StepSeconds(0.25f);
        EXPECT_LT(distance(Tinted("Desk").ToVector(), Color::white.ToVector()), 0.1f);
    }
    const Color last = Tinted("Desk");
    EXPECT_NE(last, Color::white) << "it stays where its last frame left it";
    StepSeconds(0.5f);
    EXPECT_EQ(Tinted("Desk"), last);

    // No call ends this error blink by name: a highlight that starts and stops after it must clear
    // its tint as well.
    desk.ErrorBlink();
    desk.HighlightBlink();
    StepSeconds(0.2f);
    desk.StopHighlightBlink();
    StepSeconds(0.2f);
    EXPECT_EQ(Tinted("Desk"), *Color::Parse("#eeeeee"));
    EXPECT_EQ(Shown("Desk"), 0);
}

TEST_F(MaterialControlTest, AnInactiveObjectTakesNoBlinkAndFadesAtOnce) {
    SimpleInstancedMaterialControl& desk = Control("Desk");
    desk.SetEmission(0.3f);
    desk.GetGameObject().SetActive(false);
    desk.BlinkEmission(1, 5, 200);
    desk.ErrorBlink();
    // GetEmission is read with no step between, so even a fade of 1000 must be over when the call
    // returns.
    desk.FadeOutEmission(0.3f, 1000);
    EXPECT_EQ(desk.GetEmission(), 0);
    desk.FadeInEmission(0.6f, 1000);
    EXPECT_EQ(desk.GetEmission(), 0.6f);
    desk.GetGameObject().SetActive(true);
    StepSeconds(0.1f);
    EXPECT_EQ(Shown("Desk"), 0.6f);
    EXPECT_EQ(Tinted("Desk"), Color::white);
}

TEST_F(MaterialControlTest, ASeveralPartObjectPassesItsLooksToTheActivePartsBelow) {
    auto& bench = Get<MultipleInstancedMaterialControl>("Bench");
    bench.SetDefaultTintAndApply(Color::grey);
    bench.FadeInEmission(0.5f, 0);
    Step();
    for (const char* part : {"Bench", "Leg", "Seat"}) {
        EXPECT_EQ(Tinted(part), Color::grey) << part;
        EXPECT_EQ(Shown(part), 0.5f) << part;
    }
    EXPECT_EQ(Tinted("Lost"), Color::white);

    // Bench has already passed its looks to Seat. With Seat gone, hiding must still get through to
    // Leg.
    Destroy(FindObject("Seat"));
    Step();
    bench.SetObjectVisibility(false);
    EXPECT_EQ(Tinted("Leg").a, 0);
}

}  // namespace
