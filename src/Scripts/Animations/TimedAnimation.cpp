/*
 * Plays a clip on a character through a clip player, brings out its props, and blends in and out.
 * The calls that play, stop or set the advance first go through OrDefault, so without a clip the
 * whole default work takes over, not just its clip. PlayOn runs it all as one timed routine, while
 * StartPlayOn and the stop calls are its separate steps. Sampling and interpolation are a second
 * way, which poses the bones directly without the clip player.
 */
#include "Scripts/Animations/TimedAnimation.h"

#include <algorithm>
#include <cmath>

#include "Scripts/Animations/SlerpAnim.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Shift/WaitForLevelTime.h"

namespace {

/// What is played for that animation. It may have no clip either.
const TimedAnimation& OrDefault(const TimedAnimation& animation) {
    return animation.HasClip() ? animation : GameParameters::Get().defaultWork;
}

/// Leaves the animator to show alone.
void CleanUp(const TimedAnimation& animation, Ref<ClipPlayer> player, Character& character) {
    animation.RemoveProps(character);
    if (character.ClipPlayerDirty) {
        DestroyImmediate(player);
    } else if (player) {
        player->SetEnabled(false);
    }
}

// The animation comes by value because a coroutine outlives the call that made it, and a reference
// could dangle after the wait.
Routine BlendOut(TimedAnimation animation, Ref<Character> character, std::function<void()> onStopped) {
    if (const Ref<ClipPlayer> player = animation.GetClipPlayer(*character)) {
        if (animation.blendLength > 0) {
            player->FadeOut(animation.blendLength);
            co_await WaitForSeconds(animation.blendLength);
        }
        // The character may be gone after the wait. The callback below still runs, so whoever
        // relies on it can go on.
        if (character) CleanUp(animation, player, *character);
    }
    if (onStopped) onStopped();
}

Routine Play(TimedAnimation animation, Ref<Character> character, int durationOffset) {
    // A negative offset shortens the play: 500 with -500 leaves 0, and then nothing starts, not
    // even the blend in.
    const int total = animation.duration + durationOffset;
    if (!animation.HasClip() || total <= 0) co_return;
    animation.StartPlayOn(*character);
    co_await WaitForDurationInLevel(total);
    // The blend in is part of the total, but the blend out follows it, so the routine lasts longer
    // by blendLength.
    if (character) co_await animation.Stop(character);
}

}  // namespace

void TimedAnimation::Describe(Schema<TimedAnimation>& schema) {
    schema.Field("duration", &TimedAnimation::duration)
        .Field("clip", &TimedAnimation::clip)
        .Field("blendLength", &TimedAnimation::blendLength)
        .Field("speed", &TimedAnimation::speed)
        .Field("propsSettings", &TimedAnimation::propsSettings);
}

TimedAnimation::TimedAnimation(int defaultDuration) : TimedAnimation(GameParameters::Get().defaultWork) {
    SetDefault(defaultDuration);
}

// Fills only what is missing: with a duration of 800 a default of 500 is ignored, with 0 it is
// taken. The props are cleared in either case.
void TimedAnimation::SetDefault(int defaultDuration) {
    if (duration == 0) duration = defaultDuration;
    if (blendLength <= 0) blendLength = Character::BLEND_DURATION;
    if (speed <= 0) speed = 1;
    propsSettings.clear();
    initialized = true;
}

Routine TimedAnimation::PlayOn(Ref<Character> character, int durationOffset) const {
    // The choice is made now and copied into the routine, so later changes to this animation or to
    // the default don't affect a play under way.
    return Play(OrDefault(*this), character, durationOffset);
}

void TimedAnimation::StartPlayOn(Character& character) const {
    const TimedAnimation& played = OrDefault(*this);
    if (!played.HasClip()) return;
    Guarded(character, [&] {
        // Can't be null, since the clip was checked above.
        ClipPlayer& player = *played.GetClipPlayer(character);
        ClipState& state = player.StateOf(played.clip);
        state.speed = played.speed;
        player.CrossFade(state, played.blendLength);
        for (const AnimationPropsSettings& prop : played.propsSettings) character.AddProp(prop);
    });
}

Routine TimedAnimation::Stop(Ref<Character> character, std::function<void()> onStopped) const {
    return BlendOut(OrDefault(*this), character, std::move(onStopped));
}

void TimedAnimation::StopPlayOn(Character& character) const {
    const TimedAnimation& played = OrDefault(*this);
    const Ref<ClipPlayer> player = played.GetClipPlayer(character);
    if (!player) return;
    // Without a blend there is nothing to wait for, so the player is cleaned up at once. Otherwise
    // it stays enabled, since switching it off here would cut the fade short.
    if (played.blendLength <= 0) return CleanUp(played, player, character);
    player->FadeOut(played.blendLength);
    played.RemoveProps(character);
}

void TimedAnimation::RemoveProps(Character& character) const {
    for (const AnimationPropsSettings& prop : propsSettings) {
        // Props without this flag are left with the character, also when the animation is over.
        if (prop.releasePropAtEnd) character.ReleaseProp(prop);
    }
}

void TimedAnimation::SetAdvance(Character& character, float ratio) const {
    const TimedAnimation& played = OrDefault(*this);
    if (!played.HasClip()) return;
    ClipState& state = played.GetClipPlayer(character)->StateOf(played.clip);
    // At speed 0 the clip doesn't run on from the time set next: a ratio of 0.25 in a clip of 4 s
    // holds it at 1 s.
    state.speed = 0;
    state.time = ratio * played.Duration();
    if (std::ranges::any_of(played.propsSettings, &AnimationPropsSettings::HasTimings))
        Log::Warning("Setting the time of an anim with prop with timing isn't recommended");
}

Ref<ClipPlayer> TimedAnimation::GetClipPlayer(Character& character) const {
    return HasClip() ? &character.OverrideCineAnimationOutput() : nullptr;
}

void TimedAnimation::SampleAnimation(Ref<GameObject> object, float time) const {
    // In a clip of 2 s, a time of 2.5 gives the pose at 0.5, and exactly 2 gives the start, not
    // the end. A length of 0 is kept out because fmod would return NaN.
    if (clip && object) Animator::Sample(clip, *object, Duration() > 0 ? std::fmod(time, Duration()) : 0);
}

void TimedAnimation::SampleAnimation(const Character& character, float time) const {
    SampleAnimation(character.GetAnimator()->GetGameObject(), time);
}

std::shared_ptr<TimedAnimation::IInterpolable> TimedAnimation::CreateInterpolable(Character& character) {
    return std::make_shared<SlerpAnim>(character);
}

void TimedAnimation::SetupInterpolationTo(IInterpolable& interpolable, float timeInClip) const {
    interpolable.SetStart();
    // The clip's pose is put on the bones only for SetEnd to read, so the three calls must stay in
    // this order. The default work doesn't step in here: without a clip the pose stays, and start
    // and end are equal.
    SampleAnimation(*interpolable.character, timeInClip);
    interpolable.SetEnd();
}
