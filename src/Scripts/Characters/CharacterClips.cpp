// Character: the clips that cut-scenes play over the animator.
#include <algorithm>

#include "Framework/Extensions/SceneObjectExtensions.h"
#include "Scripts/Characters/Character.h"

namespace {

// The lowest output weight that SetCineAnimationOutputWeight sets: a request for 0 ends up as
// 0.001.
constexpr float leastOutputWeight = 0.001f;
constexpr float rewindBelowWeight = 0.1f;

// At most 40% of the clip goes into its fade: a clip of 0.5 s fades in over 0.2 s or less, however
// long BLEND_DURATION is.
float FadeInTime(const AnimationClip& clip) {
    return std::min(Character::BLEND_DURATION, 0.4f * clip.Length());
}

}  // namespace

void Character::ChangeCinematicAnimation(std::vector<AssetPtr<AnimationClip>> clips) {
    sequence.Stop();
    lastClipLoop.Stop();
    // PlaySequence dereferences each clip and takes the last one, so nulls go first, and a list
    // left empty stops the player instead.
    std::erase(clips, nullptr);
    if (!clips.empty()) {
        sequence = StartRoutine(PlaySequence(std::move(clips)));
    } else if (cineClipPlayer) {
        cineClipPlayer->Stop();
        SetCineAnimationOutputWeight(0);
    }
}

void Character::SetCineAnimationOutputWeight(float weight) {
    if (cineClipPlayer) cineClipPlayer->outputWeight = std::max(weight, leastOutputWeight);
}

ClipPlayer& Character::OverrideCineAnimationOutput() {
    cineClipPlayer = Kvo::EnsureExists<ClipPlayer>(characterAnimator->GetGameObject());
    cineClipPlayer->SetEnabled(true);
    return *cineClipPlayer;
}

bool Character::TryToCrossfadeTo(std::string_view stateName, float duration) {
    ClipState* state = cineClipPlayer ? cineClipPlayer->FindState(stateName) : nullptr;
    if (!state) return true;
    // A clip that has almost faded out starts again from its beginning; one still clearly visible
    // carries on from where it is, which avoids a jump.
    if (state->weight < rewindBelowWeight) state->time = 0;
    const auto showing =
        std::ranges::count_if(cineClipPlayer->States(), [](const ClipState& any) { return any.weight > 0; });
    // With two or more clips still carrying weight a blend is already under way, so the new clip
    // cuts in with a duration of 0.
    cineClipPlayer->CrossFade(*state, showing <= 1 ? duration : 0);
    return true;
}

void Character::StopCineAnimation(bool destroy) {
    sequence.Stop();
    // Without destroy only the sequence ends: the loop of the last clip and the player carry on.
    if (!destroy) return;
    lastClipLoop.Stop();
    lastPauseClip = nullptr;
    // At once, or an animation that starts later in this frame would be given a doomed player.
    DestroyImmediate(cineClipPlayer);
}

void Character::OnCinematicSkippedOrFinished() {
    StopMouthMovement();
    CloseBalloon();
    StopCineAnimation(true);
    CheckAvailableAnimatorProperties();
}

void Character::OnDialogSkipped() {
    if (cineClipPlayer && lastPauseClip && !lastClipLoop.IsRunning() && GetGameObject().IsActiveInHierarchy())
        StartLastClip();
}

Routine Character::PlaySequence(std::vector<AssetPtr<AnimationClip>> clips) {
    co_await EndOfFrame();
    ClipPlayer& player = OverrideCineAnimationOutput();
    // The states are created up front because TryToCrossfadeTo looks them up by name and does
    // nothing for a name it can't find.
    for (const AssetPtr<AnimationClip>& clip : clips) player.StateOf(clip);
    lastPauseClip = clips.back();

    for (std::size_t i = 0; i + 1 < clips.size(); ++i) {
        const AnimationClip& clip = *clips[i];
        TryToCrossfadeTo(clip.Name(), FadeInTime(clip));
        // Leaves early by the next clip's fade, so the two overlap, but not before half of this
        // clip has played. A 2 s clip before a 0.4 s fade waits 1.6 s; a 0.5 s clip waits 0.25 s.
        co_await WaitForSeconds(clip.Length() - std::min(FadeInTime(*clips[i + 1]), clip.Length() / 2));
    }
    StartLastClip();
}

void Character::StartLastClip() {
    sequence.Stop();
    Kvo::StopAndStartRoutine(*this, lastClipLoop, LoopLastClip(lastPauseClip));
}

Routine Character::LoopLastClip(AssetPtr<AnimationClip> clip) {
    TryToCrossfadeTo(clip->Name(), FadeInTime(*clip));
    co_await WaitForSeconds(clip->Length());
    // Tested after each full length, as the cut-scene may have ended or the player been destroyed
    // during the wait.
    while (IsCinePlaying() && cineClipPlayer) {
        ClipState& state = cineClipPlayer->StateOf(clip);
        cineClipPlayer->Play(state);
        state.time = 0;
        co_await WaitForSeconds(clip->Length());
    }
}
