#pragma once

#include <optional>

#include "Engine/Animation/AnimationCurve.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Maths/MinMaxRange.h"

namespace Kvo {

/// One kind of shake. On each axis, a curve from 0 to 1 is scaled by an amplitude drawn once per shake.
class ShakeParameters : public Asset {
public:
    static void Describe(Schema<ShakeParameters>& schema);

    int duration = 0;  // of one pass, in ms of scaled time
    AnimationCurve verticalMove;
    Core::MinMaxRange verticalRange;
    AnimationCurve horizontalMove;
    Core::MinMaxRange horizontalRange;
    int delayBeforeRepeat = 0;  // ms; above 0, the pass repeats until the shake is stopped
};

/// Shakes its object on `cameraShake`. Shakes add up, and when the last is over the object is back where
/// it stood before the first. It is enabled only while it shakes.
class CameraShaker : public KvoMono {
public:
    static void Describe(Schema<CameraShaker>& schema);

    /// None stands for `defaultShake`.
    virtual void Shake(AssetPtr<ShakeParameters> parameters);
    virtual void StopShake();

    int ShakeCount() const { return shakeCount; }

protected:
    void Awake() override;
    void OnDisable() override { StopShake(); }
    void OnDestroy() override;

    virtual void InitEvents(const GameEventSystem::RegisteringContext& events);
    virtual Routine WaitForDelay(int milliseconds);

    /// Adds to `currentShake` in each frame; whoever applies that resets it.
    Routine ShakeRoutine(AssetPtr<ShakeParameters> parameters);
    void SetShakeCount(int count);

    AssetPtr<ShakeParameters> defaultShake;
    std::optional<Vector3> baseShakePosition;
    Vector3 currentShake;

private:
    void Update() override;

    int shakeCount = 0;
};

}  // namespace Kvo
