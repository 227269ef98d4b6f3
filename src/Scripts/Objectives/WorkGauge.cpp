/*
 * Makes a work gauge on a canvas of its own and fades it in and out. Create copies the template
 * held by GameParameters and shows it; Show and Hide then run the same routine, GroupAlpha, in
 * opposite directions. Without a canvas group, both just switch the object on or off.
 */
#include "Scripts/Objectives/WorkGauge.h"

#include <algorithm>
#include <stdexcept>

#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Projection/PlaneProjHelper.h"

ENGINE_REGISTER(WorkGauge);

void WorkGauge::Describe(Schema<WorkGauge>& schema) {
    schema.Field("progressImage", &WorkGauge::progressImage).Field("fadingTime", &WorkGauge::fadingTime);
}

Ref<WorkGauge> WorkGauge::Create(Vector3 position) {
    Log::Info("Work gauge at ({}, {}, {})", position.x, position.y, position.z);
    const Ref<WorkGauge> original = GameParameters::Get().workGauge;
    // Checked before the canvas is made, so that a failure leaves no empty canvas behind.
    if (!original) throw std::runtime_error("GameParameters has no workGauge");
    const Ref<Canvas> canvas = PlaneProjHelper::AddWorkGaugeCanvas(position);
    canvas->GetComponent<RectTransform>()->SetPivot({0.5f, 0.5f});
    const Ref<WorkGauge> gauge = Instantiate(*original, canvas->GetTransform());
    // Set before Show, which fades only when it finds a group here.
    gauge->canvasGroup = gauge->GetComponent<CanvasGroup>();
    gauge->Show();
    return gauge;
}

void WorkGauge::Show() {
    GetGameObject().SetActive(true);
    if (!canvasGroup) return;
    // A fade-out still running would otherwise switch the gauge off at its end, after it had been
    // shown again.
    StopAllRoutines();
    StartRoutine(GroupAlpha(0, 1, static_cast<float>(fadingTime) / 1000, nullptr));
}

void WorkGauge::Hide(bool immediate) {
    if (!canvasGroup || immediate) return GetGameObject().SetActive(false);
    GetGameObject().SetActive(true);
    StopAllRoutines();
    StartRoutine(GroupAlpha(1, 0, static_cast<float>(fadingTime) / 1000,
                            [this] { GetGameObject().SetActive(false); }));
}

void WorkGauge::SetProgress(float progress) {
    if (progressImage) progressImage->SetFillAmount(progress);
}

Routine WorkGauge::GroupAlpha(float start, float end, float seconds, std::function<void()> onFinished) {
    canvasGroup->alpha = start;
    float t = 0;
    while (true) {
        co_await NextFrame();
        t += Time::Delta();
        canvasGroup->alpha = start + (end - start) * std::clamp(seconds > 0 ? t / seconds : 1.f, 0.f, 1.f);
        if (t >= seconds) break;
    }
    canvasGroup->alpha = end;
    // Show passes nullptr, which makes an empty function that must not be called.
    if (onFinished) onFinished();
}
