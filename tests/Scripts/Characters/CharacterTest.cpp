/*
 * These tests drive one actor, placed in the hall before each test body, and read back what its
 * head mesh and clip player show after a number of frames. The face tests compare settings read
 * from the mesh with a resting copy or with expression assets, so they check the visible result
 * and not the request. The cut-scene tests switch the scene on through SetCutScene before handing
 * over clips, and step the clock by amounts chosen to land on either side of a transition.
 */
#include "Framework/Extensions/TimeExtensions.h"
#include "Scripts/Characters/CinematicCharacter.h"
#include "Scripts/Characters/FacialExpressionOverride.h"
#include "Scripts/Characters/HallTest.h"

namespace {

using Settings = FacialExpression::Settings;

class CharacterTest : public HallTest {
protected:
    static AssetPtr<FacialExpression> Expression(std::string_view name) {
        return Resources::Load<FacialExpression>(fmt::format("People/Faces/{}", name));
    }
    static AssetPtr<AnimationClip> Clip(std::string_view name) {
        return Resources::Load<AnimationClip>(fmt::format("People/Clips/{}", name));
    }
    static Settings Shown(const Character& someone) {
        return Settings::GetSettingsFromSkinnedMesh(someone.GetHeadSkinnedMeshRenderer()).value();
    }
    // Looked up afresh on each call, because the component goes away when a cut scene ends and the
    // result is then null.
    Ref<ClipPlayer> Player() const { return person.GetAnimator()->GetComponent<ClipPlayer>(); }

    Character& person = Place("Kinds/Tourist");
};

TEST_F(CharacterTest, AnExpressionBlendsInOnThatHeadAlone) {
    const Character& twin = Place("Kinds/Tourist");
    person.BlendInFacialExpression(Expression("VeryAngry"));
    Step(3);
    // Three frames bring the sulk to about 50; after four more the face must equal the asset
    // exactly, with nothing left over from the blend.
    EXPECT_NEAR(Shown(person).mouthSulk, 50, 2);
    Step(4);
    EXPECT_EQ(Shown(person), Expression("VeryAngry")->settings);
    EXPECT_EQ(Shown(twin).materialAngriness, 0);

    person.BlendInFacialExpression(Expression("Happy"));
    // The blend towards Happy has barely begun here. One step must show Crying in full, so the
    // override beats a running blend and does not fade in itself.
    person.GetGameObject().AddComponent<FacialExpressionOverride>().ChangeExpression(Expression("Crying"));
    Step();
    EXPECT_EQ(Shown(person), Expression("Crying")->settings);
}

TEST_F(CharacterTest, EyesAndLipsGoBackWithoutAFaceToPutThemBack) {
    const Settings rest = Shown(person);
    StepUntil([&] { return Shown(person).blinkLeft == 100 && Shown(person).blinkRight == 100; }, 5.5f);
    StepSeconds(0.25f);
    EXPECT_EQ(Shown(person), rest);

    person.EnableMouthMovement(500);
    StepUntil([&] { return Shown(person).mouthOpen > 70; }, 0.4f);
    // The mouth is wide open on the mesh at this moment, yet the generated settings equal the
    // resting face: talking must not leak into a face that is captured meanwhile.
    EXPECT_EQ(person.GenerateFacialExpressionSettingsFromSkinnedMesh(), rest);
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(person), rest);
}

TEST_F(CharacterTest, TurnsAtItsSpeedHalvedInCutScenesAndForgetsATargetOverhead) {
    const Transform& model = *person.characterTransform;
    const auto degreesTurned = [&] {
        const Quaternion before = model.Rotation();
        Step();
        // The dot product of two unit quaternions is the cosine of half the angle between them,
        // hence the factor 2. The absolute value is needed because q and -q are the same rotation,
        // and the minimum keeps rounding above 1 from turning acos into NaN.
        return glm::degrees(2 * std::acos(std::min(std::abs(glm::dot(before, model.Rotation())), 1.f)));
    };
    // Five up and only 0.05 aside leaves almost no horizontal direction to face, so the actor must
    // stay still and drop the target.
    person.lookAtTarget = model.Position() + Vector3(0, 5, 0.05f);
    EXPECT_EQ(degreesTurned(), 0);
    EXPECT_FALSE(person.lookAtTarget);

    person.lookAtTarget = model.Position() + Vector3(5, 0, 0);
    // 1600 degrees a second is about 26.7 degrees in a step of a sixtieth of a second, and half of
    // that, 13.3, during a cut scene.
    EXPECT_NEAR(degreesTurned(), 1600.f / 60, 0.1f);
    SetCutScene(true);
    EXPECT_NEAR(degreesTurned(), 800.f / 60, 0.1f);
    StepSeconds(0.5f);
    EXPECT_EQ(degreesTurned(), 0);
    EXPECT_TRUE(person.lookAtTarget) << "it is the actor that arrives";
}

TEST_F(CharacterTest, BlinksCloseQuickerThanTheyOpenAndLipsKeepTheClock) {
    Write("Timing.yaml", R"(
        { type: CharacterParameters, eyeBlinkFrequency: [100, 101], eyeBlinkDuration: [100, 101],
          mouthOpenAnimationCurve: { 0: 0, 1 Linear: 100 } })");
    person.characterParameters = Resources::Load<CharacterParameters>("Timing");
    person.GetGameObject().SetActive(false);
    person.GetGameObject().SetActive(true);
    StepUntil([&] { return Shown(person).blinkLeft > 0; });
    // The frame that first showed a lid above 0 is already spent, so this counts the remaining
    // closing frames.
    int closing = 0;
    for (; Shown(person).blinkLeft < 100; ++closing) Step();
    int opening = 0;
    for (; Shown(person).blinkLeft > 0; ++opening) Step();
    EXPECT_LE(closing, 2);
    EXPECT_GE(opening, 4);
    EXPECT_LE(opening, 5);

    person.EnableMouthMovement(1000);
    for (int frame = 0; frame < 5; ++frame) {
        Step();
        // The expected opening depends on the clock alone, not on when the movement was enabled.
        // At 1100 ms, 3300 % 1000 is 300, and the linear curve gives 30.
        const int phase = (3 * Kvo::timeMilli()) % 1000;
        EXPECT_NEAR(Shown(person).mouthOpen, phase / 10.f, 0.5f);
    }
}

TEST_F(CharacterTest, AnExtrasFaceFollowsItsAttention) {
    auto& extra = person.GetGameObject().AddComponent<CinematicCharacter>();
    extra.SetFacialExpressionFrom(Expression("Happy"));
    extra.SetFacialExpressionTo(Expression("Neutral"));
    // Attention is held between 0 and 1: 0.25 gives a smile of 25, while 3 gives 100 and not 300.
    for (const auto [attention, smile] : {std::pair(0.25f, 25.f), {3, 100}, {-1, 0}}) {
        extra.SetAttention(attention);
        Step();
        EXPECT_EQ(Shown(person).mouthSmile, smile);
    }
}

TEST_F(CharacterTest, CutSceneClipsFollowEachOtherAndTheLastRepeatsUntilTheEnd) {
    Write("One.yaml", "{ type: AnimationClip, length: 1, tracks: { Chest:rotation.x: 10 } }");
    Write("Two.yaml", "{ extends: One, length: 2 }");
    SetCutScene(true);
    person.ChangeCinematicAnimation(
        {Resources::Load<AnimationClip>("One"), Resources::Load<AnimationClip>("Two")});
    StepSeconds(0.65f);
    const ClipState& last = *Player()->FindState("Two");
    EXPECT_EQ(Player()->FindState("One")->weight, 1);
    EXPECT_EQ(last.weight, 0);
    StepSeconds(0.45f);
    EXPECT_EQ(last.weight, 1);
    StepSeconds(2);
    // Two starts about 0.3 seconds before One ends, at 0.7. After 3.1 seconds in all it has run
    // for 2.4, which in a clip of length 2 is 0.4 into its second round.
    EXPECT_NEAR(last.time, 0.4, 0.07);

    SetCutScene(false);
    EXPECT_FALSE(Player());
}

TEST_F(CharacterTest, SkippingALineGoesToTheLastClipIfThereIsOne) {
    // With no clips given and no cut scene playing, a skip has nothing to go to. The test passes
    // this part if neither call throws.
    person.OverrideCineAnimationOutput();
    Events().dialogSkipped.Invoke();

    SetCutScene(true);
    person.ChangeCinematicAnimation({Clip("Idle"), Clip("IdleLooking"), Clip("Work")});
    StepSeconds(0.5f);
    Events().dialogSkipped.Invoke();
    StepSeconds(0.3f);
    EXPECT_EQ(Player()->FindState("Work")->weight, 1);
}

TEST_F(CharacterTest, LeavesNoListenerBehindHoweverOftenItWasHidden) {
    const int withPerson = Events().dialogSkipped.ListenerCount();
    person.GetGameObject().SetActive(false);
    person.GetGameObject().SetActive(true);
    EXPECT_EQ(Events().dialogSkipped.ListenerCount(), withPerson);
    DestroyImmediate(person.GetGameObject());
    EXPECT_EQ(Events().dialogSkipped.ListenerCount(), withPerson - 1);
}

}  // namespace
