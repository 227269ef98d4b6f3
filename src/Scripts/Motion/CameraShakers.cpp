/*
 * Fits the framework's camera shaker to the level clock, to cut-scenes and to rotation. The
 * level's shaker stops on level events, while the rotating one remembers a base rotation at its
 * first shake and rebuilds its rotation from it every LateUpdate.
 */
#include "Scripts/Motion/CameraShakers.h"

#include "Scripts/Shift/WaitForLevelTime.h"

ENGINE_REGISTER(VorloCameraShaker);
ENGINE_REGISTER(VorloCineCameraShaker);
ENGINE_REGISTER(Vorlo3DCameraShaker);

void VorloCameraShaker::InitEvents(const Kvo::GameEventSystem::RegisteringContext& events) {
    CameraShaker::InitEvents(events);
    events->onClearLevel.AddListener(this, &VorloCameraShaker::StopShake);
    events->levelFinished.AddListener(this, &VorloCameraShaker::StopShake);
}

Routine VorloCameraShaker::WaitForDelay(int milliseconds) {
    co_await WaitForDurationInLevel(milliseconds);
}

void Vorlo3DCameraShaker::Shake(AssetPtr<Kvo::ShakeParameters> parameters) {
    if (!GetGameObject().IsActiveInHierarchy()) return;
    // Taken once, so a shake that starts during another does not adopt a tilted rotation as its
    // base.
    if (!baseRotation) baseRotation = ToEuler(GetTransform().Rotation());
    StartRoutine(ShakeRoutine(parameters ? std::move(parameters) : defaultShake));
}

void Vorlo3DCameraShaker::StopShake() {
    // Puts the object upright again at once, without waiting for the next LateUpdate.
    if (baseRotation) GetTransform().SetRotation(FromEuler(*baseRotation));
    CameraShaker::StopShake();
}

void Vorlo3DCameraShaker::LateUpdate() {
    // The offset is used up as it is read, so a frame that brings no new one shows the plain base,
    // and offsets never add up.
    if (baseRotation) GetTransform().SetRotation(FromEuler(*baseRotation + std::exchange(currentShake, {})));
}
