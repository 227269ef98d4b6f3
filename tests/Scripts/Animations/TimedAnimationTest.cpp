/*
 * Plays timed clips on a character and follows them through the height of one bone, and follows
 * props through the hands that hold them. A test clip written to disk moves the pelvis along z
 * from 1 to 2, while the resting pose has it at 0, so one number tells both the blend and the
 * progress. Durations and prop times are in milliseconds of level time; blend lengths are in
 * seconds. Props are matched by their settings, so the tests add and release them with chosen
 * copies of the same cup.
 */
#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Characters/HallTest.h"
#include "Scripts/GameParameters/GameParameters.h"

namespace {

using testing::ElementsAre;

class TimedAnimationTest : public HallTest {
protected:
    // The clip file has to be written before it is loaded. The members below are already
    // initialized when this body runs, so `bow` can be filled in here.
    TimedAnimationTest() {
        Write("Bow.yaml",
              "{ type: AnimationClip, length: 1, ease: Linear, tracks: { Pelvis:position.z: [1, 2] } }");
        bow.clip = Resources::Load<AnimationClip>("Bow");
        bow.duration = 1000;
    }

    // Reads 0 at rest and 1 plus the advance while the clip has full weight, so an advance of 0.25
    // gives 1.25.
    float Lean() const { return person.GetTransform().Find("**/Pelvis")->LocalPosition().z; }
    // Gives the first prop found under the character, in either hand, or null when there is none.
    static Ref<AnimationProp> HeldBy(Character& someone) {
        return someone.GetGameObject().GetComponentInChildren<AnimationProp>();
    }

    Character& person = Place("Tilda");
    TimedAnimation bow;
    const AnimationPropsSettings cup{.propTemplate = Resources::LoadTemplate("People/Props/Cup")};
};

TEST_F(TimedAnimationTest, BlendsInPlaysACopyForLevelTimeAndBlendsOut) {
    bow.propsSettings = {cup};
    const int start = LevelScheduler::levelTime();
    const RoutineHandle playing = person.StartRoutine(bow.PlayOn(person, 500));
    // Clearing the original while the routine runs shows that the routine plays its own copy, clip
    // and props included.
    bow = {};
    EXPECT_EQ(HeldBy(person)->GetTransform().Parent(), person.rightHand);

    float lean = Lean();
    float furthest = 0;
    StepUntil([&] {
        // Compares the previous frame's value with the present one, so a jump instead of a blend,
        // at the start or the end, fails here.
        EXPECT_NEAR(std::exchange(lean, Lean()), Lean(), 0.15f);
        furthest = std::max(furthest, lean);
        return !playing.IsRunning();
    });
    EXPECT_EQ(furthest, 2);
    EXPECT_EQ(Lean(), 0);
    // The extra 500 ms are added to the clip's 1000, and the blend out of 0.3 s follows: 1800 ms
    // in all.
    EXPECT_NEAR(LevelScheduler::levelTime() - start, 1500 + 300, 35);
    EXPECT_FALSE(HeldBy(person));
}

TEST_F(TimedAnimationTest, WithoutAClipItIsTheDefaultWorkAndWithoutTimeNothing) {
    // The extra time of -1000 cancels the duration of 1000, so nothing is left to play and no
    // player is made.
    person.StartRoutine(bow.PlayOn(person, -1000));
    EXPECT_FALSE(person.GetAnimator()->GetComponent<ClipPlayer>());

    person.ClipPlayerDirty = true;
    const RoutineHandle playing = person.StartRoutine(TimedAnimation().PlayOn(person));
    const Ref<ClipPlayer> player = person.GetAnimator()->GetComponent<ClipPlayer>();
    EXPECT_TRUE(player->StateOf(GameParameters::Get().defaultWork.clip).IsPlaying());
    StepUntil([&] { return !playing.IsRunning(); });
    EXPECT_FALSE(player);
}

TEST_F(TimedAnimationTest, ANewOneIsTheDefaultWorkWithItsOwnDurationAndNoProps) {
    const TimedAnimation& defaultWork = GameParameters::Get().defaultWork;
    const TimedAnimation work(defaultWork.duration + 300);
    EXPECT_EQ(work.clip, defaultWork.clip);
    EXPECT_EQ(work.duration, defaultWork.duration);
    EXPECT_EQ(work.blendLength, defaultWork.blendLength);
    EXPECT_TRUE(work.initialized);

    TimedAnimation still;
    // Zero counts as unset for these two: SetDefault puts in a blend of 0.3 s and a speed of 1.
    // Props, in contrast, are dropped even when given.
    still.blendLength = still.speed = 0;
    still.propsSettings = {cup};
    still.SetDefault(2000);
    EXPECT_EQ(still.duration, 2000);
    EXPECT_EQ(still.blendLength, 0.3f);
    EXPECT_EQ(still.speed, 1);
    EXPECT_TRUE(still.propsSettings.empty());
}

TEST_F(TimedAnimationTest, CanBeDrivenByHand) {
    const auto pose = TimedAnimation::CreateInterpolable(person);
    bow.SetupInterpolationTo(*pose, 1.5f);
    EXPECT_EQ(Lean(), 0);
    pose->Interpolate(0.5f);
    // The target pose has the pelvis at 1.5, the middle of the clip's range, so halfway there from
    // rest at 0 is 0.75. Setting up the target alone moves nothing.
    EXPECT_FLOAT_EQ(Lean(), 0.75f);

    bow.StartPlayOn(person);
    bow.SetAdvance(person, 0.25f);
    // A second goes by to show that time does not carry on an animation whose advance is set by
    // hand.
    StepSeconds(1);
    EXPECT_FLOAT_EQ(Lean(), 1.25f);
    bow.StopPlayOn(person);
    StepSeconds(0.4f);
    EXPECT_EQ(Lean(), 0);
}

TEST_F(TimedAnimationTest, ATimedPropComesAndGoesAndIsUsedAgain) {
    // Both times count from the moment the prop is added, so the cup is held from 500 to 1500 ms.
    AnimationPropsSettings timed = cup;
    timed.propShowTime = 500;
    timed.propReleaseTime = 1500;
    const int start = LevelScheduler::levelTime();
    person.AddProp(timed);
    StepUntil([&] { return HeldBy(person) != nullptr; });
    EXPECT_NEAR(LevelScheduler::levelTime() - start, 500, 16);
    const Ref<AnimationProp> prop = HeldBy(person);
    StepUntil([&] { return !HeldBy(person); });
    EXPECT_NEAR(LevelScheduler::levelTime() - start, 1500, 32);

    person.AddProp(cup);
    // A released prop is kept and handed out again, which is why the same instance comes back.
    // Clearing the level then destroys it, and the step lets that happen.
    EXPECT_EQ(HeldBy(person), prop);
    person.ReleaseProp(cup);
    Events().onClearLevel.Invoke();
    Step();
    EXPECT_FALSE(prop);
}

TEST_F(TimedAnimationTest, APropPassesFromHandToHandUnlessItIsLocked) {
    Character& other = Place("Kinds/Granny");
    AnimationPropsSettings take = cup;
    take.pickupExistingOne = take.lockOnCharacter = true;
    person.AddProp(cup);
    const Ref<AnimationProp> prop = HeldBy(person);
    other.AddProp(take);
    // The cup has already passed to the other character, so the former holder's release must not
    // take it away.
    person.ReleaseProp(cup);
    EXPECT_EQ(HeldBy(other), prop);

    person.AddProp(take);
    EXPECT_THAT(TakeErrors(), ElementsAre("Could not pickup Cup instance"));
    EXPECT_EQ(HeldBy(other), prop);
    // The locked cup stays where it is, and the refused character ends up with another one after
    // the error.
    EXPECT_TRUE(HeldBy(person));
}

TEST_F(TimedAnimationTest, APropThatChangesHandsOnOnePersonIsReleasedOnce) {
    AnimationPropsSettings otherHand = cup;
    otherHand.characterShouldHaveIt = true;
    otherHand.rightHand = false;
    person.AddProp(cup);
    person.AddProp(otherHand);
    EXPECT_EQ(HeldBy(person)->GetTransform().Parent(), person.leftHand);
    // The release uses the settings of the right hand although the cup is now in the left, and it
    // must still give the cup up.
    person.ReleaseProp(cup);

    Character& other = Place("Kinds/Granny");
    other.AddProp(cup);
    // A repeated release by the first person must not reach a cup that someone else holds by now.
    person.ReleaseProp(cup);
    EXPECT_TRUE(HeldBy(other));
}

}  // namespace
