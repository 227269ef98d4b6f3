#pragma once

#include "Engine/Assets/Callbacks.h"
#include "Engine/Interface/Selectable.h"

namespace Engine {

/// Makes its calls when it is clicked while interactable.
class Button : public Selectable {
public:
    Button() { pressedScale = 0.94f; }

    static void Describe(Schema<Button>& schema);

    Callbacks<> onClick;

private:
    void OnPointerClick(const PointerEvent& event) override;
};

}  // namespace Engine
