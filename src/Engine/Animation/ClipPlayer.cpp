/*
 * Plays clips as weighted states and lays their mix over a pose. CrossFade and FadeOut only choose
 * a target and a duration; MoveOn then shifts the weights, advances the times and fires events,
 * and AddLayer turns the result into a layer. A null target fades everything out. The target is
 * kept as a pointer into the deque, which stays valid because states are only ever added at its
 * end here.
 */
#include "Engine/Animation/ClipPlayer.h"

#include <stdexcept>

#include "Engine/Core/Prefetch.h"

namespace Engine {

ENGINE_REGISTER(ClipPlayer);

void ClipState::Stop() {
    playing = false;
    weight = 0;
    time = 0;
}

void ClipPlayer::Describe(Schema<ClipPlayer>& schema) {
    schema.Field("clip", &ClipPlayer::firstClip).Field("outputWeight", &ClipPlayer::outputWeight);
}

ClipState& ClipPlayer::StateOf(const AssetPtr<AnimationClip>& clip) {
    // The rest of the code follows a state's clip without a check, so a null one must not get in.
    if (!clip) throw std::invalid_argument("there is no clip to play");
    const auto known = std::ranges::find(states, clip, &ClipState::clip);
    return known != states.end() ? *known : states.emplace_back(clip);
}

ClipState* ClipPlayer::FindState(std::string_view name) {
    const auto found = std::ranges::find(states, name, &ClipState::Name);
    return found == states.end() ? nullptr : &*found;
}

void ClipPlayer::CrossFade(ClipState& state, float seconds) {
    // A clip of 1 second that stands at 1.2 starts over, while one at 0.6 goes on from there.
    if (state.playing && !state.clip->IsLooping() && state.time > state.clip->Length()) state.time = 0;
    // Taking over the animator's time keeps the motion in phase while the same loop fades in over
    // it.
    if (!state.playing && animator && state.clip->IsLooping() && animator->CurrentClip() == state.clip)
        state.time = animator->current.ClipTime();
    state.playing = true;
    FadeTo(&state, seconds);
}

void ClipPlayer::CheckClips() {
    if (firstClip) Pose(*this).Prepare(firstClip);
}

void ClipPlayer::OnEnable() {
    animator = GetComponent<Animator>();
    if (!animator) animator = GetGameObject().AddComponent<Animator>();
    animator->clipPlayer = this;
    animator->WakeUp();
    if (firstClip) Play(StateOf(firstClip));
}

void ClipPlayer::OnDisable() {
    Stop();
    if (animator) animator->clipPlayer = nullptr;
}

void ClipPlayer::FadeTo(ClipState* state, float seconds) {
    fadingTo = state;
    fadeLeft = seconds;
    // Settles the weights at once instead of waiting for the next MoveOn, which skips a fade with
    // no time left.
    if (seconds <= 0) Fade(0);
}

/// Every weight covers the same share of the way that it has left, so that all arrive together.
void ClipPlayer::Fade(float seconds) {
    // Also keeps the division below from meeting a zero. With 0.4 seconds left, a step of 0.1
    // covers a quarter and takes a weight from 0 to 0.25; the next covers a third of the rest and
    // reaches 0.5.
    const bool arrived = seconds >= fadeLeft;
    for (ClipState& state : states) {
        const bool chosen = &state == fadingTo;
        state.weight = std::lerp(state.weight, chosen ? 1.f : 0.f, arrived ? 1 : seconds / fadeLeft);
        if (arrived && !chosen) state.Stop();
    }
    fadeLeft = arrived ? 0 : fadeLeft - seconds;
}

void ClipPlayer::MoveOn(float seconds) {
    // The fade goes forward even when time runs backward.
    if (fadeLeft > 0) Fade(std::abs(seconds));
    // An event may add a state, hence the index.
    for (std::size_t i = 0; i < states.size(); ++i) {
        ClipState& state = states[i];
        if (!state.playing) continue;
        const double before = std::exchange(state.time, state.time + seconds * state.speed);
        // Only the state being faded to fires events; those on their way out stay silent.
        if (&state == fadingTo) animator->FireEvents(state.clip, before, state.time, false);
    }
}

void ClipPlayer::PrefetchStates() const {
    if (!states.empty()) Prefetch(&states.front());
}

void ClipPlayer::PrefetchTracks(const Pose& pose) const {
    if (!states.empty()) pose.PrefetchTracks(states.front().clip.get());
}

void ClipPlayer::AddLayer(Pose& pose) const {
    float total = 0;
    for (const ClipState& state : states) total += state.weight;
    // Weights that sum to less than 1 are left as they are, and the rest shows what lies below.
    // Larger sums are scaled down: 0.5 and 1 become 1/3 and 2/3 at full output.
    const float scale = std::min(outputWeight, 1.f) / std::max(total, 1.f);
    for (const ClipState& state : states)
        pose.Add(state.clip, state.clip->TimeAfter(state.time), state.weight * scale);
    pose.EndLayer();
}

}  // namespace Engine
