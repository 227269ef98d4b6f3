/*
 * Plays clips written in YAML on a small scene and checks the fields they drive. Sample poses the
 * body once at a given time, while the player test blends clips over the animator's Idle pose of x
 * 4 and y 2. A Step afterwards shows what the fields return to once a clip lets go of them.
 */
#include "Engine/Animation/ClipPlayer.h"
#include "Support/EngineTest.h"

namespace Engine {
namespace {

struct Signboard : Component {
    static void Describe(Schema<Signboard>& schema) {
        schema.Field("word", &Signboard::word).Field("color", &Signboard::color);
    }
    std::string word = "blank";
    Color color;
};

// Stands on Hips in the scene, so tracks naming Signboard must find a component of a derived type.
struct BigSignboard : Signboard {};

ENGINE_REGISTER(Signboard);
ENGINE_REGISTER(BigSignboard);

class Clips : public EngineTest {
protected:
    Clips() {
        LoadScene(R"(
- name: Body
  Animator: { controller: { states: { Idle: { tracks: { position.x: 4, position.y: 2 } } } } }
  ClipPlayer: {}
  children:
    - name: Hips
      scale: 2
      BigSignboard: {}
      children: [{ name: LeftLeg, position: [-1, 0] }, { name: RightLeg, position: [1, 0] }]
)");
    }

    static AssetPtr<AnimationClip> Clip(const std::string& yaml) {
        return ReadAs<AssetPtr<AnimationClip>>(DataNode::Parse(yaml, "Clip"));
    }
    static void Sample(const AssetPtr<AnimationClip>& clip, float time) {
        Animator::Sample(clip, *FindObject("Body"), time);
    }
    static Vector3 Position(std::string_view name) { return Get<Transform>(name).LocalPosition(); }
    static float Roll(std::string_view name) { return Get<Transform>(name).LocalEulerAngles().z; }
};

TEST_F(Clips, DriveAnyDescribedFieldAndLetGoOfIt) {
    const auto clip =
        Clip(R"({ length: 1, tracks: { Hips:Signboard.word: [one, two], Hips:Signboard.color: [black, red],
                                LeftLeg:active: { 0: true, 0.75: false }, Hips:scale*: 3 } })");
    const auto& sign = Get<Signboard>("Hips");
    Sample(clip, 0.49f);
    EXPECT_EQ(sign.word, "one");
    Sample(clip, 0.5f);
    EXPECT_EQ(sign.word, "two");
    // Halfway from black to red, while the word, which cannot blend, has switched to the second of
    // its two. The starred track multiplies: the scale of 2 times 3 is 6.
    EXPECT_EQ(sign.color, (Color{0.5f, 0, 0}));
    EXPECT_EQ(sign.GetTransform().LocalScale(), Vector3(6));
    EXPECT_TRUE(FindObject("LeftLeg"));
    Sample(clip, 0.75f);
    EXPECT_FALSE(FindObject("LeftLeg"));

    Step();
    EXPECT_EQ(sign.word, "blank");
    EXPECT_EQ(sign.color, Color::white);
    EXPECT_TRUE(FindObject("LeftLeg"));
}

TEST_F(Clips, LoopsHaveNoSeam) {
    const auto clip = Clip(
        "{ length: 4, loop: true, tracks: { rotation.z: [0, 360], position.z: { 1: 0, 2: 1, 3: -1 } } }");
    float before = 0;
    // Runs two laps. The z keys stop at 3 and start at 1, so the way from -1 to 0 must pass over
    // the join; a jump there would exceed 0.04 for one step of 0.01 s.
    for (float time = 1; time < 9; time += 0.01f) {
        Sample(clip, time);
        ASSERT_NEAR(std::remainder(Roll("Body") - time * 90, 360), 0, 0.01f) << time;
        ASSERT_NEAR(Position("Body").z, std::exchange(before, Position("Body").z), 0.04f) << time;
    }
}

TEST_F(Clips, OneSideServesForBoth) {
    const std::string step =
        "length: 2, loop: true, relative: true, tracks: { LeftLeg:rotation: { 0: 30, 1: 10 }, "
        "LeftLeg:position.x: -2 }";
    Sample(Clip("{ otherSide: 0.5, " + step + " }"), 0);
    EXPECT_NEAR(Roll("LeftLeg"), 30, 0.01f);
    // The right leg follows the left one's track half a loop later with the sign turned: at 1 s
    // the track is at 10, hence -10.
    EXPECT_NEAR(Roll("RightLeg"), -10, 0.01f);
    Sample(Clip("{ mirror: true, " + step + " }"), 0);
    EXPECT_EQ(Position("LeftLeg").x, -1);
    // Mirroring moves the track to the right leg and flips it, so -2 becomes +2 from its rest at
    // 1; the left leg stays at -1.
    EXPECT_EQ(Position("RightLeg").x, 3);
}

TEST_F(Clips, ThePlayerBlendsOverTheAnimator) {
    auto& animator = Get<Animator>("Body");
    auto& player = Get<ClipPlayer>("Body");
    ClipState& lean = player.StateOf(Clip("{ name: Lean, tracks: { position.x: 8, rotation: 170 } }"));
    ClipState& sway = player.StateOf(Clip("tracks: { rotation: -170 }"));
    EXPECT_EQ(player.FindState("Lean"), &lean);
    player.CrossFade(lean, 1);
    animator.Advance(0.25f);
    // A quarter of the way from the animator's 4 to 8. With the fade complete and an output weight
    // of 0.5, x is halfway, at 6.
    EXPECT_EQ(Position("Body"), Vector3(5, 2, 0));
    player.outputWeight = 0.5f;
    animator.Advance(1);
    EXPECT_EQ(Position("Body"), Vector3(6, 2, 0));

    player.outputWeight = 1;
    player.CrossFade(sway, 1);
    animator.Advance(0.5f);
    // 170 and -170 meet the short way round, at 180 and not at 0.
    EXPECT_NEAR(std::abs(Roll("Body")), 180, 0.01f);
    player.FadeOut(1);
    animator.Advance(0.5f);
    // Lean had half the weight and the fade out has halved that, so x is 4 plus a quarter of 4.
    EXPECT_EQ(Position("Body").x, 5);

    DestroyImmediate(player);
    Step();
    EXPECT_EQ(Position("Body").x, 4);
    EXPECT_EQ(Roll("Body"), 0);
}

TEST_F(Clips, WhatAClipSwitchesOnIsPosedInTheSameFrame) {
    LoadScene(R"(
- name: Box
  ClipPlayer: { clip: { tracks: { Jack:active: true } } }
  children: [{ name: Jack, active: false, ClipPlayer: { clip: { tracks: { position.y: 3 } } } }]
)");
    // A single step: Jack is switched on during it, and his own clip must pose him before it ends.
    Step();
    EXPECT_EQ(Position("Jack").y, 3);
}

}  // namespace
}  // namespace Engine
