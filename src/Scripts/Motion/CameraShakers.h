#pragma once

#include <optional>

#include "Framework/Motion/CameraShaker.h"

/// Shakes the level's camera. It waits between repeats on the level clock, and stops with the level.
class VorloCameraShaker : public Kvo::CameraShaker {
    void InitEvents(const Kvo::GameEventSystem::RegisteringContext& events) override;
    Routine WaitForDelay(int milliseconds) override;
};

/// A shaker that a cut-scene starts and stops.
class VorloCineCameraShaker : public Kvo::CameraShaker {
public:
    void StartShake(AssetPtr<Kvo::ShakeParameters> parameters) { Shake(std::move(parameters)); }
    void Stop() { StopShake(); }
};

/// Shakes its object's rotation, by degrees, about the one that it had at its very first shake.
class Vorlo3DCameraShaker : public VorloCineCameraShaker {
public:
    void Shake(AssetPtr<Kvo::ShakeParameters> parameters) override;
    void StopShake() override;

private:
    void Update() override {}
    void LateUpdate() override;

    std::optional<Vector3> baseRotation;
};
