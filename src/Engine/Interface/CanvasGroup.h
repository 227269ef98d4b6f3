#pragma once

#include "Engine/Interface/Appearance.h"
#include "Engine/Interface/Widget.h"

namespace Engine {

/// Fades its object and all below it, or takes them out of the pointer's reach.
class CanvasGroup : public Component, public AppearanceModifier {
public:
    static void Describe(Schema<CanvasGroup>& schema);

    float alpha = 1;
    bool interactable = true;    // if not, the controls below act as if they were not
    bool blocksRaycasts = true;  // if not, the pointer passes through

private:
    void Modify(Appearance& appearance) const override;
};

/// Confines what is drawn and hit, on its object and below it, to the upright box around its rectangle.
class RectMask : public Widget, public AppearanceModifier {
private:
    void Modify(Appearance& appearance) const override;
};

}  // namespace Engine
