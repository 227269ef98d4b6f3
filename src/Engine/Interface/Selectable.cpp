/*
 * Turns pointer events into a tint and a scale that are laid over whatever the control is drawn
 * with. The handlers set the hovered and pressed flags, LateUpdate eases toward the look those ask
 * for, and Modify applies the eased values. At most one control holds the focus, kept in a global
 * that SetFocus replaces and OnDisable clears.
 */
#include "Engine/Interface/Selectable.h"

#include <cmath>
#include <utility>

#include <glm/gtc/matrix_transform.hpp>

#include "Engine/Core/Global.h"
#include "Engine/Core/Time.h"
#include "Engine/Interface/CanvasGroup.h"

namespace Engine {
namespace {

constexpr float responseRate = 30;  // per second

struct Focus {
    Ref<Selectable> holder;
};

}  // namespace

void Selectable::Describe(Schema<Selectable>& schema) {
    schema.Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("highlightedColor", &Selectable::highlightedColor)
        .Field("pressedColor", &Selectable::pressedColor)
        .Field("disabledColor", &Selectable::disabledColor)
        .Field("pressedScale", &Selectable::pressedScale)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

bool Selectable::IsInteractable() const {
    // The list of groups is cached, but the state of each is read anew at every call, so switching
    // a group takes effect at once.
    const auto& groups = groupsAbove.Get([this] {
        std::vector<Ref<CanvasGroup>> found;
        for (const Transform* above = &GetTransform(); above; above = above->Parent().Get()) {
            if (const Ref<CanvasGroup> group = above->GetComponent<CanvasGroup>()) found.push_back(group);
        }
        return found;
    });
    for (const Ref<CanvasGroup>& group : groups) {
        if (group && group->IsEnabled() && !group->interactable) return false;
    }
    return interactable;
}

Ref<Selectable> Selectable::Focused() {
    return Global<Focus>().holder;
}

void Selectable::SetFocus(Ref<Selectable> control) {
    // The holder is replaced before either side is told, so both see the new state. OnFocusLost
    // may itself move the focus, hence the HasFocus check before the gain is announced.
    const Ref<Selectable> former = std::exchange(Global<Focus>().holder, control);
    if (former == control) return;
    if (former) Guarded(*former, [&] { former->OnFocusLost(); });
    if (control && control->HasFocus()) Guarded(*control, [&] { control->OnFocusGained(); });
}

void Selectable::OnEnable() {
    justEnabled = true;
}

void Selectable::OnDisable() {
    hovered = pressed = false;
    if (HasFocus()) SetFocus({});
}

void Selectable::LateUpdate() {
    // The first update after enabling jumps straight to the wanted look. Otherwise a step covers
    // about 39 percent of the remaining way at 1/60 s.
    const float step =
        std::exchange(justEnabled, false) ? 1 : 1 - std::exp(-responseRate * Time::UnscaledDelta());
    const bool squashed = transition != Transition::None && pressed && hovered;
    tint = Mix(tint, WantedTint(), step);
    scale = glm::mix(scale, squashed ? pressedScale : 1, step);
}

void Selectable::OnPointerEnter(const PointerEvent&) {
    hovered = true;
}

void Selectable::OnPointerExit(const PointerEvent&) {
    hovered = false;
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (!IsInteractable()) return;
    hovered = pressed = true;
    SetFocus(this);
}

void Selectable::OnPointerUp(const PointerEvent&) {
    pressed = false;
}

void Selectable::Modify(Appearance& appearance) const {
    appearance.tint = appearance.tint * tint;
    if (std::abs(scale - 1) < 1e-3f) return;
    const Vector3 center = GetTransform().TransformPoint({GetRect().Center(), 0});
    // The rightmost translation acts first: the centre goes to the origin, the scaling happens
    // there, and it goes back, so the control shrinks in place.
    const Matrix4 aboutCenter = glm::scale(glm::translate(appearance.distortion, center), Vector3(scale));
    appearance.distortion = glm::translate(aboutCenter, -center);
}

Color Selectable::WantedTint() const {
    if (transition == Transition::None) return Color::white;
    if (!IsInteractable()) return disabledColor;
    if (!hovered) return Color::white;
    return pressed ? pressedColor : highlightedColor;
}

}  // namespace Engine
