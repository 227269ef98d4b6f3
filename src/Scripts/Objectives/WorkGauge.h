#pragma once

#include <functional>

#include "Engine/Interface/CanvasGroup.h"
#include "Engine/Interface/Image.h"
#include "Framework/Core/KvoMono.h"

/// A small fill over an objective on the floor, while the heroine works on it or while it drains. It
/// fades in and out when its template has a canvas group, and goes with the objective that made it.
class WorkGauge : public Kvo::KvoMono {
public:
    static void Describe(Schema<WorkGauge>& schema);

    /// A new one, shown on a canvas of its own at that point of the world.
    static Ref<WorkGauge> Create(Vector3 position);

    void Show();
    void Hide(bool immediate);
    void SetProgress(float progress);

    Ref<Image> progressImage;
    Ref<CanvasGroup> canvasGroup;
    int fadingTime = 1000;  // ms

private:
    Routine GroupAlpha(float start, float end, float seconds, std::function<void()> onFinished);
};
