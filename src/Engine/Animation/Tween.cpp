/*
 * Runs value changes over time from one global list. Value adds a shared state to it, and the
 * Tween handle holds the same state, so a tween runs on when its handle is dropped. StepAll
 * advances every running tween and then removes those that are over or have lost their target.
 * Move, Scale, Fade and PunchScale differ only in the function they hand to Value.
 */
#include "Engine/Animation/Tween.h"

#include <optional>
#include <stdexcept>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Core/Global.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

struct TweenState {
    bool IsRunning() const { return !over && target; }

    void Step(float seconds) {
        elapsed += seconds;
        if (elapsed < delay) return;
        // With a delay of 0.5 and a duration of 1, an elapsed 0.75 gives progress 0.25, and 1.5
        // completes. A duration of 0 always ends here, so the division below never meets it.
        if (elapsed >= delay + duration) return Complete();
        // A callback that fails ends its tween, so it isn't called again on the next step.
        if (!Guarded(*target, [&] { apply(Eased(ease, (elapsed - delay) / duration)); })) over = true;
    }

    void Complete() {
        // Set first, so that a callback which completes this target's tweens again can't re-enter
        // this one.
        over = true;
        Guarded(*target, [&] {
            apply(1);
            if (onComplete) onComplete();
        });
    }

    Ref<Component> target;
    float duration = 0;
    std::function<void(float)> apply;
    std::function<void()> onComplete;
    Ease ease = Ease::OutQuad;
    float delay = 0;
    float elapsed = 0;
    bool unscaled = false;
    bool punch = false;
    bool over = false;
};

namespace {

struct Running {
    std::vector<std::shared_ptr<TweenState>> tweens;  // those that are over leave after the next step
};

/// Visits the tweens that are running now; a visit may start others.
template <class Visit>
void ForEachRunning(Visit visit) {
    const auto& tweens = Global<Running>().tweens;
    // The count is fixed up front, so tweens started by a visit wait for the next round. Indexing
    // anew each time matters because adding one can move the array.
    for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
        if (tweens[i]->IsRunning()) visit(*tweens[i]);
    }
}

Tween Drive(Transform& target, Vector3 (Transform::*get)() const, void (Transform::*set)(Vector3), Vector3 to,
            float seconds) {
    return Tweens::Value(target, seconds,
                         [&target, get, set, to, from = std::optional<Vector3>()](float t) mutable {
                             // Read on the first call, which comes after the delay, so a waiting
                             // tween starts from wherever the value has got to by then.
                             if (!from) from = (target.*get)();
                             (target.*set)(glm::mix(*from, to, t));
                         });
}

/// Out and back, from 0 to 0.
AnimationCurve Swings(int count, float elasticity) {
    std::vector<Keyframe> keys{{0, 0}, {1, 0}};
    const float stride = 1.f / static_cast<float>(count);
    // Two swings with elasticity 1 peak at 1 and 0.5, at times 0.125 and 0.625, and dip to -0.5
    // and -0.25, at about 0.333 and 0.833.
    for (int i = 0; i < count; ++i) {
        const float start = static_cast<float>(i) * stride;
        keys.push_back(
            {.time = start + stride / 4, .value = 1 - start, .ease = i == 0 ? Ease::OutQuad : Ease::Smooth});
        keys.push_back({start + stride * 2 / 3, -(1 - start) * elasticity / 2});
    }
    return AnimationCurve(std::move(keys));
}

}  // namespace

Tween& Tween::SetEase(Ease ease) {
    if (state) state->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    if (state) state->delay = seconds;
    return *this;
}

Tween& Tween::SetUnscaled() {
    if (state) state->unscaled = true;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> call) {
    // A call given to a tween that is already over is dropped, not made at once.
    if (IsRunning()) state->onComplete = std::move(call);
    return *this;
}

bool Tween::IsRunning() const {
    return state && state->IsRunning();
}

void Tween::Kill() const {
    // Only marks it; the list lets go of it at the end of the next StepAll.
    if (state) state->over = true;
}

void Tween::Complete() const {
    if (IsRunning()) state->Complete();
}

namespace Tweens {

Tween Value(Component& target, float seconds, std::function<void(float)> apply) {
    return Tween(Global<Running>().tweens.emplace_back(
        std::make_shared<TweenState>(target, seconds, std::move(apply))));
}

Tween Move(Transform& target, Vector3 position, float seconds) {
    return Drive(target, &Transform::Position, &Transform::SetPosition, position, seconds);
}

Tween Scale(Transform& target, Vector3 scale, float seconds) {
    return Drive(target, &Transform::LocalScale, &Transform::SetLocalScale, scale, seconds);
}

Tween Fade(Component& target, float alpha, float seconds) {
    const TypeInfo& type = TypeInfo::Of(target);
    const FieldInfo* field = type.FindField("alpha") ? type.FindField("alpha") : type.FindField("color");
    // A field without channels has no number to fade.
    if (!field || field->channels == 0) throw std::invalid_argument("a " + type.name + " can't fade");
    return Value(target, seconds,
                 [owner = WholeObject(target), field, alpha, from = std::optional<float>()](float t) mutable {
                     // The whole value is read again on each step and only its last channel
                     // changed, so other code can alter the colour during a fade. Of four channels
                     // that is index 3, and of a single alpha index 0.
                     Vector4 value = field->get(owner);
                     float& channel = value[field->channels - 1];
                     if (!from) from = channel;
                     channel = std::lerp(*from, alpha, t);
                     field->set(owner, value);
                 });
}

Tween PunchScale(Transform& target, Vector3 amount, float seconds, int vibrato, float elasticity) {
    // A punch ends at its resting scale, so completing an earlier one first keeps its swollen
    // scale from being captured as the new rest below.
    ForEachRunning([&](TweenState& tween) {
        if (tween.punch && tween.target == &target) tween.Complete();
    });
    Tween tween = Value(
        target, seconds,
        [&target, amount, rest = target.LocalScale(), swings = Swings(std::max(vibrato, 1), elasticity)](
            float t) { target.SetLocalScale(rest + amount * swings.Evaluate(t)); });
    // Value has just appended this tween, so it is the last in the list.
    Global<Running>().tweens.back()->punch = true;
    // The swings carry their own timing, which any other ease would warp.
    return tween.SetEase(Ease::Linear);
}

void Kill(const Component& target) {
    // Only running tweens are visited, so assigning false leaves those of other targets as they
    // were.
    ForEachRunning([&](TweenState& tween) { tween.over = tween.target == &target; });
}

void Complete(const Component& target) {
    ForEachRunning([&](TweenState& tween) {
        if (tween.target == &target) tween.Complete();
    });
}

void StepAll() {
    ForEachRunning(
        [](TweenState& tween) { tween.Step(tween.unscaled ? Time::UnscaledDelta() : Time::Delta()); });
    // Removal waits until all visits are done, because they go by index.
    std::erase_if(Global<Running>().tweens, [](const auto& tween) { return !tween->IsRunning(); });
}

}  // namespace Tweens
}  // namespace Engine
