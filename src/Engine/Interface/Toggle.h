#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Engine/Interface/Selectable.h"

namespace Engine {

/// Ties together the toggles below it: switching one on switches the others off, and no click can
/// switch off the one that is on.
class ToggleGroup : public Component {};

/// A switch that a click flips.
class Toggle : public Selectable {
public:
    static void Describe(Schema<Toggle>& schema);

    bool IsOn() const { return isOn; }
    void SetOn(bool value);

    Callbacks<bool> onValueChanged;  // by the player or by code

private:
    void OnEnable() override;
    void OnPointerClick(const PointerEvent& event) override;
    Ref<ToggleGroup> Group() const { return GetGameObject().GetComponentInParent<ToggleGroup>(); }

    bool isOn = false;
    Ref<GameObject> checkmark;  // active while it is on
};

}  // namespace Engine
