#pragma once

#include <array>
#include <vector>

#include "Engine/Assets/Callbacks.h"
#include "Framework/Core/KvoMono.h"

namespace Kvo {

/// Lets the pointer reach an object of the world, through upright boxes. They lie where the object was when
/// this was enabled, and neither turn nor scale with it.
class Pointable : public KvoMono {
public:
    static void Describe(Schema<Pointable>& schema);

    void RefreshHitbox(Vector2 position);
    bool HitboxesContainPoint(Vector2 point) const;

    /// Of the box around all hitboxes: lower left, upper left, upper right, lower right.
    std::array<Vector3, 4> GetWorldCorners() const;

    void TriggerOnPointerEnter() { OnPointerEnter.Invoke(); }
    void TriggerOnPointerExit() { OnPointerExit.Invoke(); }
    void TriggerOnClicked() { OnPointerClicked.Invoke(); }
    void TriggerOnPressed();
    void TriggerOnReleased();

    bool isPressed() const { return pressed; }
    void SetPointableIsPressed(bool value) { pressed = value; }

    void SanityCheck() override;

    Callbacks<> OnPointerEnter;
    Callbacks<> OnPointerExit;
    Callbacks<> OnPointerClicked;
    Callbacks<> OnPointerPressed;
    Callbacks<> OnPointerReleased;
    bool overridePriority = false;  // it wins over nearer pointables, and those of a lower priority
    int priority = 0;
    std::vector<Rect> hitboxes{{-0.5f, -0.5f, 1, 1}};  // from the object's position

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<Rect> worldSpaceHitboxes;
    bool pressed = false;
};

/// A pointable whose hitboxes follow its object.
class DynamicPointable : public Pointable {
    void Update() override { RefreshHitbox(GetTransform().Position()); }
};

/// A pointable on an interface element, such as a balloon, which is told where in the world it is.
class UIPointable : public Pointable {
public:
    /// Activating it also makes it the newest pointable, which wins ties.
    void ActivateUIPointable(Vector2 UIPosition, bool activate);

private:
    void OnEnable() override {}
};

}  // namespace Kvo
