#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "Engine/Animation/Animator.h"

namespace Engine {

/// A clip as a ClipPlayer knows it. It lasts as long as the player.
class ClipState {
public:
    explicit ClipState(AssetPtr<AnimationClip> clip) : clip(std::move(clip)) {}

    const std::string& Name() const { return clip->Name(); }
    const AssetPtr<AnimationClip>& Clip() const { return clip; }
    bool IsPlaying() const { return playing; }

    /// Takes its weight away and rewinds it.
    void Stop();

    float weight = 0;
    float speed = 1;
    double time = 0;  // seconds

private:
    friend class ClipPlayer;

    AssetPtr<AnimationClip> clip;
    bool playing = false;
};

/// Plays clips over the animator of its object, adding one if there is none, and steps when that does.
/// The animator shows through in the fields that the clips leave alone, and wherever their weights,
/// times the output weight, come short of 1. A clip that doesn't loop holds its last pose. Disabling the
/// player stops everything.
class ClipPlayer : public Component {
public:
    static void Describe(Schema<ClipPlayer>& schema);

    /// The clip's state, added if it is new.
    ClipState& StateOf(const AssetPtr<AnimationClip>& clip);

    /// The state named after its clip; null if there is none.
    ClipState* FindState(std::string_view name);
    std::deque<ClipState>& States() { return states; }

    /// Fades the state in and all others out. It goes on from its own time, unless it had finished; the
    /// clip that the animator is playing falls into step with it.
    void CrossFade(ClipState& state, float seconds);
    void Play(ClipState& state) { CrossFade(state, 0); }

    /// Fades all states out, leaving the animator.
    void FadeOut(float seconds) { FadeTo(nullptr, seconds); }
    void Stop() { FadeOut(0); }

    /// Looks for the targets of its own clip now, so that any missing one is logged.
    void CheckClips();

    float outputWeight = 1;

private:
    friend class Animator;

    void OnEnable() override;
    void OnDisable() override;

    void FadeTo(ClipState* state, float seconds);
    void Fade(float seconds);
    void MoveOn(float seconds);
    void AddLayer(Pose& pose) const;
    void PrefetchStates() const;
    void PrefetchTracks(const Pose& pose) const;

    AssetPtr<AnimationClip> firstClip;  // played whenever the player is enabled
    Ref<Animator> animator;
    std::deque<ClipState> states;
    ClipState* fadingTo = nullptr;
    float fadeLeft = 0;
};

}  // namespace Engine
