#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Engine/Interface/Selectable.h"

namespace Engine {

/// A value that is dragged along a track, rising to the right or upward. The handle travels, and the
/// fill stretches, across the rectangle of its own parent.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetRange(float min, float max);

    bool wholeNumbers = false;
    Ref<RectTransform> fill;
    Ref<RectTransform> handle;
    Callbacks<float> onValueChanged;  // by the player or by code

private:
    void OnEnable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool UsesDragThreshold() const override { return false; }

    float Fraction() const { return maxValue > minValue ? (value - minValue) / (maxValue - minValue) : 0; }
    float FractionAt(const PointerEvent& event) const;
    void Show() const;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Dimension direction = horizontal;
    float grabOffset = 0;  // from the handle to the pointer, as a fraction of the track
};

}  // namespace Engine
