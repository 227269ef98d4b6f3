/*
 * Moves an object about by the sum of all running shakes. Each ShakeRoutine adds its offset to
 * currentShake, and Update applies the sum to the position held in baseShakePosition and clears
 * it. The shake count switches the component on and off; when it falls to 0, OnDisable leads to
 * StopShake, which puts the object back.
 */
#include "Framework/Motion/CameraShaker.h"

#include <algorithm>
#include <stdexcept>

#include "Engine/Core/Random.h"

namespace Kvo {

ENGINE_REGISTER(ShakeParameters);
ENGINE_REGISTER(CameraShaker);

void ShakeParameters::Describe(Schema<ShakeParameters>& schema) {
    schema.Field("duration", &ShakeParameters::duration)
        .Field("verticalMove", &ShakeParameters::verticalMove)
        .Field("verticalRange", &ShakeParameters::verticalRange)
        .Field("horizontalMove", &ShakeParameters::horizontalMove)
        .Field("horizontalRange", &ShakeParameters::horizontalRange)
        .Field("delayBeforeRepeat", &ShakeParameters::delayBeforeRepeat);
}

void CameraShaker::Describe(Schema<CameraShaker>& schema) {
    schema.Field("defaultShake", &CameraShaker::defaultShake)
        .Method("Shake", &CameraShaker::Shake)
        .Method("StopShake", &CameraShaker::StopShake);
}

void CameraShaker::Awake() {
    InitEvents(GameEventSystem::Context(this));
    SetShakeCount(0);
}

void CameraShaker::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CameraShaker::InitEvents(const GameEventSystem::RegisteringContext& events) {
    events->cameraShake.AddListener(this, &CameraShaker::Shake);
    events->cameraStopShake.AddListener(this, &CameraShaker::StopShake);
}

void CameraShaker::Shake(AssetPtr<ShakeParameters> parameters) {
    if (!GetGameObject().IsActiveInHierarchy()) return;
    StartRoutine(ShakeRoutine(parameters ? std::move(parameters) : defaultShake));
    // Taken only for the first of several shakes. Later on, the position already includes an
    // offset, and using it as the base would make the object drift.
    if (shakeCount > 0 && !baseShakePosition) baseShakePosition = GetTransform().Position();
}

void CameraShaker::StopShake() {
    // The base is emptied as it is read, so a second StopShake, such as the one from OnDisable,
    // moves nothing.
    if (const auto base = std::exchange(baseShakePosition, {})) GetTransform().SetPosition(*base);
    SetShakeCount(0);
    currentShake = {};
    StopAllRoutines();
}

Routine CameraShaker::WaitForDelay(int milliseconds) {
    co_await WaitForSeconds(static_cast<float>(milliseconds) / 1000);
}

Routine CameraShaker::ShakeRoutine(AssetPtr<ShakeParameters> parameters) {
    // Thrown before the count goes up, so a shake without parameters doesn't leave the component
    // enabled.
    if (!parameters) throw std::invalid_argument("a shake needs parameters, or a defaultShake");
    SetShakeCount(shakeCount + 1);
    const float width = parameters->horizontalRange.Value(CosmeticRandom());
    const float height = parameters->verticalRange.Value(CosmeticRandom());
    // Passes per second: a duration of 500 gives 2, so a frame of 0.1 s moves t on by 0.2. The
    // lower limit of 1 keeps a duration of 0 from dividing by zero.
    const float rate = 1000 / static_cast<float>(std::max(parameters->duration, 1));

    while (true) {
        for (float t = 0; t < 1; t += rate * Time::Delta()) {
            // Added, not assigned, so that shakes running at the same time sum up.
            currentShake.x += width * parameters->horizontalMove.Evaluate(t);
            currentShake.y += height * parameters->verticalMove.Evaluate(t);
            co_await NextFrame();
        }
        if (parameters->delayBeforeRepeat <= 0) break;
        // The shake still counts during the wait, so the component stays enabled and Update holds
        // the object at its base.
        co_await WaitForDelay(parameters->delayBeforeRepeat);
    }
    // Not reached when StopShake ends the routine, which is why StopShake sets the count to 0
    // itself.
    SetShakeCount(shakeCount - 1);
}

void CameraShaker::SetShakeCount(int count) {
    shakeCount = count;
    SetEnabled(count > 0);
}

void CameraShaker::Update() {
    // Starts from the base each time, so the offsets of earlier frames don't pile up.
    if (baseShakePosition) GetTransform().SetPosition(*baseShakePosition + std::exchange(currentShake, {}));
}

}  // namespace Kvo
