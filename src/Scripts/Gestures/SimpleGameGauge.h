#pragma once

#include "Framework/Core/KvoMono.h"

class BaseGesture;
struct GestureParameters;

/// The gauge of a gauge gesture, which swells with the gesture's progress.
class SimpleGameGauge : public Kvo::KvoMono {
public:
    static void Describe(Schema<SimpleGameGauge>& schema);

    void InitWithParams(const GestureParameters& parameters, BaseGesture& gesture);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnGestureProgress(Ref<BaseGesture> gesture);

    Ref<Transform> gaugeContainer;
    Ref<Transform> gaugeFill;
    float minScale = 0.5f;
    float maxScale = 1;
    Ref<BaseGesture> myGesture;
};
