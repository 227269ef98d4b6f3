#pragma once

#include <vector>

#include "Engine/Interface/Appearance.h"
#include "Engine/Interface/PointerEvent.h"
#include "Engine/Interface/Widget.h"

namespace Engine {

class CanvasGroup;

/// A control. It answers the pointer by tinting and squashing all that it is drawn with, in unscaled
/// time and without touching any colour or transform, so clips are free to move those. A press gives it
/// the focus, and a press anywhere else takes that away. An override of OnEnable, OnDisable
/// or a pointer method must call this class's.
class Selectable : public Widget, public HoverHandler, public PressHandler, public AppearanceModifier {
public:
    enum class Transition { None, Tint };

    static void Describe(Schema<Selectable>& schema);

    /// Whether it is interactable itself, and no CanvasGroup above it says otherwise.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }

    static Ref<Selectable> Focused();
    static void SetFocus(Ref<Selectable> control);
    bool HasFocus() const { return Focused() == this; }

    bool interactable = true;
    Transition transition = Transition::Tint;
    Color highlightedColor{0.97f, 0.96f, 0.97f, 1};
    Color pressedColor{0.92f, 0.9f, 0.92f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.6f};
    float pressedScale = 1;

protected:
    void OnEnable() override;
    void OnDisable() override;

    void OnPointerEnter(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    virtual void OnFocusGained() {}
    virtual void OnFocusLost() {}

private:
    void LateUpdate() final;
    void Modify(Appearance& appearance) const override;
    Color WantedTint() const;

    HierarchyCache<std::vector<Ref<CanvasGroup>>> groupsAbove;  // its own object's first
    bool hovered = false;
    bool pressed = false;
    bool justEnabled = false;
    Color tint;
    float scale = 1;
};

}  // namespace Engine
