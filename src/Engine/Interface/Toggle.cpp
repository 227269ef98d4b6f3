/*
 * Flips a flag on a click, shows the checkmark with it and reports the change. In a group, SetOn
 * also switches the others off.
 */
#include "Engine/Interface/Toggle.h"

#include <utility>

namespace Engine {

ENGINE_REGISTER(Toggle);
ENGINE_REGISTER(ToggleGroup);

void Toggle::Describe(Schema<Toggle>& schema) {
    schema.Inherit<Selectable>()
        .Field("isOn", &Toggle::isOn)
        .Field("checkmark", &Toggle::checkmark)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Method("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool value) {
    if (std::exchange(isOn, value) == value) return;
    if (checkmark) checkmark->SetActive(value);
    // The others go off first, so their callbacks run before this one's. Inactive toggles count
    // too, or they could come back still on.
    if (const Ref<ToggleGroup> group = value ? Group() : nullptr) {
        for (const auto& other : group->GetGameObject().GetComponentsInChildren<Toggle>(Inactive::Include)) {
            if (other && other != this && other->Group() == group) other->SetOn(false);
        }
    }
    onValueChanged.Invoke(value);
}

void Toggle::OnEnable() {
    Selectable::OnEnable();
    if (checkmark) checkmark->SetActive(isOn);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    // In a group a click asks for on whatever the state, so it changes nothing on a toggle that is
    // on.
    if (IsInteractable()) SetOn(!isOn || Group());
}

}  // namespace Engine
