/*
 * Runs state machines and turns the clips of their states into poses. StepAll calls Advance on
 * each animator that is awake, which runs the states, moves a clip player on if there is one, and
 * lets Show blend and write the result. Hooks and events run game code in the middle of this,
 * which may restart or destroy the animator, so IsCutShort is asked between the stages. Whatever
 * could give a sleeping animator something to do has to call WakeUp.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/ClipPlayer.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Prefetch.h"
#include "Engine/Core/Roster.h"

namespace Engine {
namespace {

struct Animators {
    Roster<Animator> running;
    std::vector<Animator*> due;  // in this frame, which their memory outlasts
    // These are Refs because an animator can be destroyed between being enabled and getting its
    // first pose.
    std::vector<Ref<Animator>> newcomers;
};

float LengthOf(const AnimatorState& state) {
    return state.clip ? state.clip->Length() : 0;
}

}  // namespace

ENGINE_REGISTER(Animator);

void Animator::Describe(Schema<Animator>& schema) {
    schema.Property("controller", &Animator::Controller, &Animator::SetController)
        .Field("speed", &Animator::speed)
        .Field("unscaled", &Animator::unscaled)
        .Method("SetTrigger", &Animator::SetTriggerNamed)
        .Method("ResetTrigger", &Animator::ResetTriggerNamed)
        .Method("Play", &Animator::Play);
}

void Animator::StepAll() {
    auto& [running, due, newcomers] = Global<Animators>();
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    // Those enabled before this step have been added to `running` and get a full step in the loop.
    // Only those that arrive during the loop need the pass at the end.
    newcomers.clear();
    due.clear();
    // The round is fixed here, since hooks may enable or disable animators while it goes on. One
    // that is disabled before its turn is caught by the check ahead of Advance.
    running.ForEach([&](Animator& animator) { due.push_back(&animator); });
    for (std::size_t i = 0; i < due.size(); ++i) {
        // Each of these follows pointers that the one before it has had the time to load. Those asleep are
        // passed over when their turn comes, so that one woken before it takes its step as if awake.
        if (i + 9 < due.size()) {
            Prefetch(due[i + 9]);
            Prefetch(&due[i + 9]->asleep);
            if (!due[i + 6]->asleep) due[i + 6]->PrefetchOwn();
            if (!due[i + 3]->asleep) due[i + 3]->PrefetchPlaying();
        }
        if (i + 1 < due.size() && !due[i + 1]->asleep) due[i + 1]->PrefetchTracks();
        Animator& animator = *due[i];
        if (!animator.asleep && animator.IsActiveAndEnabled())
            animator.Advance(animator.unscaled ? unscaled : scaled);
    }

    // What the others have just switched on must not be drawn before it has its first pose.
    for (std::size_t i = 0, count = newcomers.size(); i < count; ++i) {
        if (const Ref<Animator> animator = newcomers[i]; animator && animator->IsEnabled())
            animator->Advance(0);
    }
}

void Animator::Sample(const AssetPtr<AnimationClip>& clip, GameObject& object, float time) {
    if (!clip) return;
    if (!object.GetComponent<Animator>()) object.AddComponent<Animator>().SetEnabled(false);
    Animator& animator = *object.GetComponent<Animator>();
    // Without this, an animator whose clip time hasn't changed would return early from Show and
    // leave the sampled pose standing.
    animator.settledAt.reset();
    animator.WakeUp();
    animator.pose.Add(clip, clip->TimeAfter(time), 1);
    animator.pose.EndLayer();
    // The caller may well move the fields on from here, and that must not pass for their rest.
    animator.pose.Write(Pose::Idle::Keep);
}

void Animator::SetController(AssetPtr<AnimatorController> value) {
    controller = std::move(value);
    // This only lets go of the old behaviours. If one of them is making this call, Notify still
    // holds the list and the hook can finish.
    behaviours = nullptr;
    for (const AnimatorState& state : controller ? controller->States() : std::span<const AnimatorState>()) {
        for (const auto& original : state.behaviours) {
            if (!behaviours) behaviours = std::make_shared<std::vector<Behaviour>>();
            // Each animator gets its own copy, so what a behaviour stores isn't shared with others
            // on the same controller.
            behaviours->push_back({&state, CopyPolymorphic(*original, {})});
        }
    }
    // This comes after the new controller is in place, because Restart takes the parameters and
    // the start state from it.
    Restart();
}

void Animator::Rebind() {
    Restart();
    pose.Unbind();
}

void Animator::CheckClips() {
    if (!controller) return;
    for (const AnimatorState& state : controller->States()) {
        if (state.clip) pose.Prepare(state.clip);
    }
}

std::span<const AnimatorParameter> Animator::Parameters() const {
    return controller ? controller->Parameters() : std::span<const AnimatorParameter>();
}

void Animator::SetSpeed(float value) {
    if (speed == value) return;
    speed = value;
    WakeUp();
}

void Animator::SetFloat(Id parameter, float value) {
    const auto index = Expect(parameter);
    // Writing the same value again must not wake the animator, or code that sets a parameter each
    // frame would keep it from ever sleeping.
    if (!index || values[*index].value == value) return;
    values[*index].value = value;
    anyClosed = false;
    WakeUp();
}

float Animator::GetFloat(Id parameter) const {
    const auto index = Expect(parameter);
    return index ? values[*index].value : 0;
}

void Animator::Play(std::string_view state) {
    const auto states = controller ? controller->States() : std::span<const AnimatorState>();
    const auto found = std::ranges::find(states, state, &AnimatorState::name);
    if (found == states.end())
        return Log::Error("{}: the animator has no state '{}'", GetGameObject().Path(), state);
    // The pointer leads into the controller's states and waits for the next step. Of two calls
    // before that step, the last one wins.
    requested = &*found;
    WakeUp();
}

AnimatorStateInfo Animator::CurrentState() const {
    if (!current.state) return {};
    const AnimatorState& state = *current.state;
    const float length = LengthOf(state);
    // A clip of 2 seconds at a speed of -0.5 has a pace of 0.5, so its length is told as 4 and its
    // speed as -0.5. The normalized time isn't clamped: 3 seconds played give 1.5.
    const float pace = Pace(state);
    return {.name = state.name,
            .normalizedTime = length > 0 ? static_cast<float>(current.played / length) : 1,
            .length = pace == 0 ? length : length / std::abs(pace),
            .speed = state.speed < 0 ? -pace : pace};
}

void Animator::Advance(float seconds) {
    if (!GetGameObject().IsActiveInHierarchy()) return;
    // A call from inside a step only adds to `owed` and returns. If a hook asks for 0.1 seconds
    // and the next step brings 0.02, that step takes 0.12, times the speed.
    owed += seconds;
    if (std::exchange(stepping, true)) return;
    // Cleared at the start of the step, so that from here on it tells only of a Restart during
    // this step.
    restarted = false;
    seconds = std::exchange(owed, 0) * speed;
    Guarded(*this, [&] {
        if (controller) RunStates(seconds);
        if (clipPlayer && !IsCutShort()) clipPlayer->MoveOn(seconds);
        if (!IsCutShort()) Show();
    });
    stepping = false;
}

void Animator::OnEnable() {
    asleep = false;
    Global<Animators>().running.Add(this);
    Global<Animators>().newcomers.emplace_back(this);
}

void Animator::OnDisable() {
    Global<Animators>().running.Remove(this);
    // If the object is still active, only the animator was switched off, and its state and pose
    // stay as they are.
    if (GetGameObject().IsActiveInHierarchy()) return;
    Restart();
    pose.ReturnToRest();
}

std::optional<std::size_t> Animator::IndexOf(Id parameter) const {
    const auto found = std::ranges::find(values, parameter.hash, &ParameterValue::nameHash);
    return found == values.end() ? std::nullopt : std::optional(found - values.begin());
}

std::optional<std::size_t> Animator::Expect(Id parameter) const {
    const auto index = IndexOf(parameter);
    if (!index) {
        // An Id made from a hash has no name, so the number is logged instead.
        Log::Warning("{}: the animator has no parameter '{}'", GetGameObject().Path(),
                     parameter.name.empty() ? std::to_string(parameter.hash) : parameter.name);
    }
    return index;
}

// The first of three stages, each a pointer deeper: the animator's own data, then the clip, then
// its tracks. A stage reads what the one before has fetched, so run too early it would wait for
// the very load that it should hide.
void Animator::PrefetchOwn() const {
    Prefetch(&GetGameObject());
    Prefetch(values.data(), values.size());
    Prefetch(fadingOut.data(), fadingOut.capacity());
    Prefetch(current.state);
    Prefetch(clipPlayer);
    pose.PrefetchOwn();
}

void Animator::PrefetchPlaying() const {
    if (current.state) Prefetch(current.state->clip.get());
    if (clipPlayer) clipPlayer->PrefetchStates();
    pose.PrefetchTargets();
}

void Animator::PrefetchTracks() const {
    if (current.state) pose.PrefetchTracks(current.state->clip.get());
    if (clipPlayer) clipPlayer->PrefetchTracks(pose);
}

void Animator::Restart() {
    WakeUp();
    values.clear();
    // The values keep the order of the parameters, because conditions and speed parameters refer
    // to them by index.
    for (const AnimatorParameter& parameter : Parameters())
        values.push_back({parameter.nameHash, parameter.initial});
    current = {controller ? &controller->StartState() : nullptr};
    // The start state gets its first hook in the next step, not here. The state that was left gets
    // no exit hook.
    entered = false;
    restarted = true;
    owed = 0;
    requested = nullptr;
    fadingOut.clear();
    fadedIn = 1;
    settledAt.reset();
    anyClosed = false;
}

/// A transition that is open already is taken first, so that this step's time goes to the new state.
void Animator::RunStates(float seconds) {
    // If a Play is waiting, the start state is skipped without any hooks.
    if (!entered && !requested) Switch(*current.state, 0);
    const bool switched = !IsCutShort() && TakeTransition();
    if (!IsCutShort()) MoveOn(seconds);
    if (!IsCutShort()) Notify(&StateBehaviour::OnStateUpdate);
    // What the time or the update hook of this step has opened is taken now, so the pose written
    // next already belongs to the new state. The check on `switched` keeps it to one transition a
    // step.
    if (!IsCutShort() && !switched) TakeTransition();
}

bool Animator::TakeTransition() {
    if (requested) {
        // The request is cleared before the switch, so that a hook which calls Play leaves a new
        // one for the next step.
        Switch(*std::exchange(requested, nullptr), 0);
        return true;
    }
    const auto take = [this](const AnimatorTransition& transition) {
        // Triggers are used up before the switch, so one that a hook sets again stays set.
        // Triggers of transitions that weren't taken are left alone.
        for (const auto& condition : transition.conditions) {
            if (condition.trigger) values[condition.parameter].value = 0;
        }
        Switch(controller->States()[transition.target], transition.fade);
        return true;
    };
    if (!anyClosed) {
        bool timed = false;
        for (const AnimatorTransition& transition : controller->FromAnyState()) {
            // Only a trigger restarts a state: any other condition would do so for as long as it held.
            const bool there = &controller->States()[transition.target] == current.state;
            if (IsOpen(transition) && (!there || transition.HasTrigger())) return take(transition);
            timed = timed || transition.exitTime.has_value();
        }
        // A transition passed over because it leads to the current state counts as closed too.
        // That holds until Switch clears the flag for the next state.
        anyClosed = !timed;
    }
    for (const AnimatorTransition& transition : current.state->transitions) {
        if (IsOpen(transition)) return take(transition);
    }
    return false;
}

bool Animator::IsOpen(const AnimatorTransition& transition) const {
    for (const auto& condition : transition.conditions) {
        if (!condition.Holds(values[condition.parameter].value)) return false;
    }
    if (!transition.exitTime) return true;

    const double length = LengthOf(*current.state);
    const double exit = *transition.exitTime * length;
    if (current.played < exit) return false;
    // Without a clip, exit is 0 and the clip is never read. An exit beyond the length is waited
    // for once, even in a loop. Otherwise, with a length of 2 and an exit at 1.5, moving from 3.4
    // to 3.6 raises the rounded count from 0 to 1 and opens it, while 3.6 to 3.8 stays at 1.
    if (exit == 0 || exit > length || !current.state->clip->IsLooping()) return true;
    // A loop can be left each time it comes past that point.
    return std::floor((current.played - exit) / length) > std::floor((playedBefore - exit) / length);
}

void Animator::Switch(const AnimatorState& next, float fade) {
    // The exit hook runs while `current` is still the old state, since Notify reads it from there.
    if (entered) Notify(&StateBehaviour::OnStateExit);
    if (IsCutShort()) return;

    if (fade > 0) {
        // The weights keep a total of 1 when a fade is interrupted. If B has faded in to 0.4 over
        // A, a switch to C leaves A with 0.6 and B with 0.4. This must come before fadedIn is set
        // back.
        for (Playback& old : fadingOut) old.weight *= 1 - fadedIn;
        fadingOut.push_back({current.state, current.played, fadedIn});
        // Dropping what can hardly be seen keeps the list short when fades interrupt each other
        // again and again.
        std::erase_if(fadingOut, [](const Playback& old) { return old.weight < 0.001f; });
    } else {
        fadingOut.clear();
    }
    fadedIn = fade > 0 ? 0 : 1;
    fadeLength = fade;
    current = {&next};
    playedBefore = 0;
    settledAt.reset();
    anyClosed = false;
    // Set before the hook, because a Restart inside the hook sets it back to false and that has to
    // last.
    entered = true;
    Notify(&StateBehaviour::OnStateEnter);
}

void Animator::MoveOn(float seconds) {
    if (fadedIn < 1) {
        // States that fade out go on moving but fire no events.
        for (Playback& old : fadingOut) old.played += seconds * Pace(*old.state);
        fadedIn = std::min(fadedIn + std::abs(seconds) / fadeLength, 1.f);
        if (fadedIn == 1) fadingOut.clear();
    }
    const AnimatorState& state = *current.state;
    playedBefore = current.played;
    current.played += seconds * Pace(state);
    if (!state.clip) return;
    // Only the start is a limit here. Time runs on past the end, so that an exit time beyond the
    // clip's length can be reached, while TimeAfter holds the pose at the last key.
    if (!state.clip->IsLooping()) current.played = std::max(current.played, 0.0);
    FireEvents(state.clip, playedBefore, current.played, state.speed < 0);
}

/// How fast a state gets through its clip, whichever end it starts from.
float Animator::Pace(const AnimatorState& state) const {
    return state.speedParameter ? values[*state.speedParameter].value : std::abs(state.speed);
}

void Animator::Notify(Hook hook) {
    const AnimatorState* const state = current.state;
    if (state->behaviours.empty()) return;
    const AnimatorStateInfo info = CurrentState();
    // A hook may set another controller, which would free the state, its name in `info` and the
    // list being walked. These two copies keep them until the loop is done.
    const auto keptController = controller;
    const auto kept = behaviours;
    for (const Behaviour& behaviour : *kept) {
        if (behaviour.state != state) continue;
        Guarded(*this, [&] { (static_cast<StateBehaviour&>(*behaviour.code).*hook)(*this, info); });
        // All hear that their state was left, even if the first of them puts the object away.
        if (hook == &StateBehaviour::OnStateExit ? !IsAlive() : IsCutShort()) return;
    }
}

/// Fires what lies after `from` and up to `to`, in seconds played; from the very start, also what is at 0.
void Animator::FireEvents(const AssetPtr<AnimationClip>& playing, double from, double to, bool backwards) {
    // Time that stands still or runs back, as with a negative animator speed, fires nothing.
    if (playing->Events().empty() || to <= from) return;
    const AssetPtr<AnimationClip> clip = playing;  // an event may drop the controller
    const std::size_t count = clip->Events().size();
    const double length = clip->Length();
    const bool loops = clip->IsLooping() && length > 0;
    // With a loop of 2 seconds and an event at 0.5, a move from 1.9 to 2.6 looks at laps 0 and 2.
    // The event is due at 0.5, which has passed, and at 2.5, which fires.
    for (double lap = loops ? std::floor(from / length) * length : 0; lap <= to; lap += length) {
        for (std::size_t i = 0; i < count && !IsCutShort(); ++i) {
            // Played backwards, the last event comes first: in a clip of 2 seconds, one at 0.5 is
            // due after 1.5.
            const std::size_t index = backwards ? count - 1 - i : i;
            const double time = clip->Events()[index].time;
            const double due = lap + (backwards ? length - time : time);
            if ((due > from || from == 0) && due <= to) Guarded(*this, [&] { pose.Fire(clip, index); });
        }
        if (!loops) break;
    }
}

void Animator::Show() {
    const float time = current.ClipTime();
    const bool alone = fadingOut.empty() && !clipPlayer;
    // The step that first shows a clip's last moment writes it. The next one finds the time
    // unchanged, writes nothing and may put the animator to sleep.
    if (alone && settledAt == time) {
        asleep = CanSleep();
        return;
    }
    // A blend leaves no settled time, so the first step after it writes the pose even if the clip
    // stands still.
    settledAt = alone ? std::optional(time) : std::nullopt;

    // The old states share what the new one leaves: with fadedIn at 0.25, weights of 0.6 and 0.4
    // count as 0.45 and 0.3.
    for (const Playback& old : fadingOut)
        pose.Add(old.state->clip, old.ClipTime(), old.weight * (1 - fadedIn));
    if (current.state) pose.Add(current.state->clip, time, fadedIn);
    pose.EndLayer();
    if (clipPlayer) clipPlayer->AddLayer(pose);
    pose.Write();
}

/// Whether, left alone, it would do nothing in any step to come: its clip, if it has one, has played to its
/// end, and neither the time in a state nor a hook has anything to do with what happens next.
bool Animator::CanSleep() const {
    if (!current.state || !current.state->behaviours.empty() || requested || owed != 0) return false;
    const AnimatorState& state = *current.state;
    if (state.clip && (state.clip->IsLooping() || current.played < state.clip->Length())) return false;
    // An exit time can open a transition with no call from outside. The others wait for a
    // parameter, and SetFloat wakes the animator.
    const auto timed = [](const AnimatorTransition& transition) { return transition.exitTime.has_value(); };
    return !std::ranges::any_of(state.transitions, timed) &&
           !std::ranges::any_of(controller->FromAnyState(), timed);
}

float Animator::Playback::ClipTime() const {
    if (!state || !state->clip) return 0;
    // A negative speed counts back from the end: with a length of 2, 0.5 seconds played show the
    // clip at 1.5. After 2.5 seconds that is -0.5, which TimeAfter holds at 0 or, in a loop,
    // brings round to 1.5.
    return state->clip->TimeAfter(state->speed < 0 ? state->clip->Length() - played : played);
}

}  // namespace Engine
