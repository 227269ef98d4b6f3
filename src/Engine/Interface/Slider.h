#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Engine/Interface/Selectable.h"

namespace Engine {

/// A value that is dragged along a track, rising to the right or upward, or, reversed, to the left or
/// downward. The handle travels, and the fill stretches from the low end, across the rectangle of its own
/// parent.
class Slider : public Selectable, public DragHandler {
public:
    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    void SetValue(float wanted);
    void SetRange(float min, float max);
    Dimension Direction() const { return direction; }
    bool Reversed() const { return reversed; }
    void SetReversed(bool wanted);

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
    float FractionAt(const PointerEvent& event) const;  // of the way from the low end
    void Show() const;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    Dimension direction = horizontal;
    bool reversed = false;
    float grabOffset = 0;  // from the handle to the pointer, as a fraction of the track
};

}  // namespace Engine
