/*
 * Maps a value within a range to a fraction of a track and back. A press or drag turns the
 * pointer's place into a fraction and hands the matching value to SetValue, which rounds, limits,
 * shows and reports it. Show places the fill and the handle through their anchors, as shares of
 * their parent's rectangle.
 */
#include "Engine/Interface/Slider.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Engine/Interface/ScreenSpace.h"

namespace Engine {
namespace {

void Span(RectTransform& part, Dimension dimension, float from, float to) {
    Vector2 min = part.AnchorMin();
    Vector2 max = part.AnchorMax();
    min[dimension] = from;
    max[dimension] = to;
    part.SetAnchorMin(min);
    part.SetAnchorMax(max);
}

}  // namespace

ENGINE_REGISTER(Slider);

void Slider::Describe(Schema<Slider>& schema) {
    schema.Inherit<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("reversed", &Slider::reversed)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float wanted) {
    // Rounding comes before the limits, so a bound that is not whole can still be reached: with a
    // maximum of 2.5, a wanted 2.6 becomes 3 and then 2.5.
    wanted = std::max(std::min(wholeNumbers ? std::round(wanted) : wanted, maxValue), minValue);
    const bool changed = std::exchange(value, wanted) != wanted;
    Show();
    if (changed) onValueChanged.Invoke(wanted);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetReversed(bool wanted) {
    reversed = wanted;
    Show();
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    SetValue(value);
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    const bool onHandle = handle && ContainsScreenPoint(*handle, event.position, event.pressCamera);
    // Keeps a handle gripped off its middle from jumping: at fraction 0.5, gripped at 0.52 and
    // dragged to 0.62, it goes to 0.6.
    grabOffset = onHandle ? FractionAt(event) - Fraction() : 0;
    if (!onHandle) OnDrag(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    if (IsInteractable()) SetValue(glm::mix(minValue, maxValue, FractionAt(event) - grabOffset));
}

float Slider::FractionAt(const PointerEvent& event) const {
    const Ref<RectTransform> part = handle ? handle : fill;
    const RectTransform& track = part ? *part->Parent().As<RectTransform>() : GetRectTransform();
    const auto point = ScreenToLocalPoint(track, event.position, event.pressCamera);
    const float length = track.GetRect().Size()[direction];
    // Without a point on the plane or a length to divide by, the present fraction stands in.
    if (!point || length <= 0) return Fraction();
    const float along = (*point - track.GetRect().Min())[direction] / length;
    return reversed ? 1 - along : along;
}

void Slider::Show() const {
    // Reversed at fraction 0.3, the handle sits at 0.7 and the fill runs from 0.7 to 1.
    const float at = reversed ? 1 - Fraction() : Fraction();
    if (fill) Span(*fill, direction, reversed ? at : 0, reversed ? 1 : at);
    if (handle) Span(*handle, direction, at, at);
}

}  // namespace Engine
