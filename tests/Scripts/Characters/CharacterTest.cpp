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
    Ref<ClipPlayer> Player() const { return person.GetAnimator()->GetComponent<ClipPlayer>(); }

    Character& person = Place("Kinds/Tourist");
};

TEST_F(CharacterTest, AnExpressionBlendsInOnThatHeadAlone) {
    const Character& twin = Place("Kinds/Tourist");
    person.BlendInFacialExpression(Expression("VeryAngry"));
    Step(3);
    EXPECT_NEAR(Shown(person).mouthSulk, 50, 2);
    Step(4);
    EXPECT_EQ(Shown(person), Expression("VeryAngry")->settings);
    EXPECT_EQ(Shown(twin).materialAngriness, 0);

    person.BlendInFacialExpression(Expression("Happy"));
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
    EXPECT_EQ(person.GenerateFacialExpressionSettingsFromSkinnedMesh(), rest);
    StepSeconds(0.6f);
    EXPECT_EQ(Shown(person), rest);
}

TEST_F(CharacterTest, AnExtrasFaceFollowsItsAttention) {
    auto& extra = person.GetGameObject().AddComponent<CinematicCharacter>();
    extra.SetFacialExpressionFrom(Expression("Happy"));
    extra.SetFacialExpressionTo(Expression("Neutral"));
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
    EXPECT_NEAR(last.time, 0.4, 0.07);

    SetCutScene(false);
    EXPECT_FALSE(Player());
}

TEST_F(CharacterTest, SkippingALineGoesToTheLastClipIfThereIsOne) {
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
