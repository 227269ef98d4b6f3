#pragma once

#include <functional>
#include <memory>

#include "Engine/Animation/Ease.h"
#include "Engine/Maths/Vector.h"
#include "Engine/Routines/Wait.h"

namespace Engine {

class Component;
class Transform;
struct TweenState;

/// Names a running change of a value, and is safe to keep after it. A tween begins with the next step of
/// the tweens, from whatever the value is then; it runs on while its target is inactive and dies with it.
/// A routine can await one, which is how they are put in sequence.
class Tween final : public Wait {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenState> state) : state(std::move(state)) {}

    /// OutQuad unless set.
    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetUnscaled();
    Tween& OnComplete(std::function<void()> call);

    bool IsRunning() const;
    bool KeepWaiting() override { return IsRunning(); }

    /// Stops it where it is, without its OnComplete.
    void Kill() const;

    /// Jumps to its end.
    void Complete() const;

private:
    std::shared_ptr<TweenState> state;
};

namespace Tweens {

/// Calls `apply` on each step with the eased progress, last with exactly 1.
Tween Value(Component& target, float seconds, std::function<void(float)> apply);

Tween Move(Transform& target, Vector3 position, float seconds);
Tween Scale(Transform& target, Vector3 scale, float seconds);

/// For any component that describes an "alpha" or a "color".
Tween Fade(Component& target, float alpha, float seconds);

/// Swells by `amount` and springs back, `vibrato` times and ever less, each time shrinking past its own
/// scale by the share `elasticity`. A punch that is still running there is completed first.
Tween PunchScale(Transform& target, Vector3 amount, float seconds, int vibrato, float elasticity);

void Kill(const Component& target);
void Complete(const Component& target);

/// The frame's step of every tween.
void StepAll();

}  // namespace Tweens
}  // namespace Engine
