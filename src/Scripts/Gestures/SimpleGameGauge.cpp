/*
 * Shows a gesture's progress as the size of a gauge. Setting it up picks the gesture to watch and
 * resets the size; after that, progress events drive the scale while the component is enabled.
 */
#include "Scripts/Gestures/SimpleGameGauge.h"

#include <algorithm>

#include "Engine/Animation/Tween.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Gestures/BaseGesture.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(SimpleGameGauge);

void SimpleGameGauge::Describe(Schema<SimpleGameGauge>& schema) {
    schema.Field("gaugeContainer", &SimpleGameGauge::gaugeContainer)
        .Field("gaugeFill", &SimpleGameGauge::gaugeFill)
        .Field("minScale", &SimpleGameGauge::minScale)
        .Field("maxScale", &SimpleGameGauge::maxScale);
}

void SimpleGameGauge::InitWithParams(const GestureParameters& parameters, BaseGesture& gesture) {
    myGesture = &gesture;
    if (gaugeContainer) gaugeContainer->GetGameObject().SetActive(parameters.IsGauge());
    if (gaugeFill) {
        // A tween still running from the last gesture would otherwise go on scaling over the reset
        // size.
        Tweens::Kill(*gaugeFill);
        gaugeFill->SetLocalScale(Vector3(minScale));
    }
}

void SimpleGameGauge::OnEnable() {
    auto events = GameEventSystem::Context(this);
    events->onGestureProgress.AddListener(this, &SimpleGameGauge::OnGestureProgress);
}

void SimpleGameGauge::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void SimpleGameGauge::OnGestureProgress(Ref<BaseGesture> gesture) {
    // The event is shared by all gestures, so those of others are ignored.
    if (gesture != myGesture || !gaugeFill) return;
    // With scales from 0.5 to 1, a progress of 0.25 gives 0.625. The clamp keeps the gauge within
    // its two sizes.
    const float scale = minScale + (maxScale - minScale) * std::clamp(gesture->TotalProgress(), 0.f, 1.f);
    Tweens::Scale(*gaugeFill, Vector3(scale), 0.35f);
}
