/*
 * Keeps an object's hitboxes in world space and passes pointer events on to its callbacks.
 * Enabling a plain pointable places the boxes and enters it in the list of PointerManager;
 * disabling takes it out. In between, the manager tests the placed boxes and calls the Trigger
 * methods.
 */
#include "Framework/PointerManager/Pointable.h"

#include <algorithm>
#include <limits>

#include "Engine/Input/Input.h"
#include "Framework/PointerManager/PointerManager.h"

namespace Kvo {

ENGINE_REGISTER(Pointable);
ENGINE_REGISTER(DynamicPointable);
ENGINE_REGISTER(UIPointable);

void Pointable::Describe(Schema<Pointable>& schema) {
    schema.Field("OnPointerEnter", &Pointable::OnPointerEnter)
        .Field("OnPointerExit", &Pointable::OnPointerExit)
        .Field("OnPointerClicked", &Pointable::OnPointerClicked)
        .Field("OnPointerPressed", &Pointable::OnPointerPressed)
        .Field("OnPointerReleased", &Pointable::OnPointerReleased)
        .Field("overridePriority", &Pointable::overridePriority)
        .Field("priority", &Pointable::priority)
        .Field("hitboxes", &Pointable::hitboxes);
}

void Pointable::OnEnable() {
    RefreshHitbox(GetTransform().Position());
    PointerManager::AddPointableObject(*this);
}

void Pointable::OnDisable() {
    PointerManager::RemovePointableObject(*this);
}

void Pointable::RefreshHitbox(Vector2 position) {
    // Starts from the untouched offsets, so repeated calls do not add up: a box at x -0.5 lies at
    // 2.5 when the position is 3, however often this runs.
    worldSpaceHitboxes = hitboxes;
    for (Rect& box : worldSpaceHitboxes) {
        box.x += position.x;
        box.y += position.y;
    }
}

bool Pointable::HitboxesContainPoint(Vector2 point) const {
    return std::ranges::any_of(worldSpaceHitboxes, [&](const Rect& box) { return box.Contains(point); });
}

std::array<Vector3, 4> Pointable::GetWorldCorners() const {
    // Both start at the wrong extreme, so that the first box replaces them.
    Vector2 min{std::numeric_limits<float>::max()};
    Vector2 max = -min;
    for (const Rect& box : worldSpaceHitboxes) {
        min = glm::min(min, box.Min());
        max = glm::max(max, box.Max());
    }
    return {{{min, 0}, {min.x, max.y, 0}, {max, 0}, {max.x, min.y, 0}}};
}

void Pointable::TriggerOnPressed() {
    pressed = true;
    OnPointerPressed.Invoke();
}

void Pointable::TriggerOnReleased() {
    pressed = false;
    OnPointerReleased.Invoke();
    // A lifted finger no longer hovers, so a touch ends with an exit as well.
    if (Input::IsTouch()) OnPointerExit.Invoke();
}

void Pointable::SanityCheck() {
    // Only logs, and changes no box. The index is compared before it is decremented, so the
    // unsigned value ends the loop after 0.
    for (std::size_t i = hitboxes.size(); i-- > 0;) {
        if (hitboxes[i].width <= 0 || hitboxes[i].height <= 0)
            Log::Error("Hitbox[{}] of '{}' is invalid.", i, Name());
    }
}

void UIPointable::ActivateUIPointable(Vector2 UIPosition, bool activate) {
    SetEnabled(activate);
    if (!activate) return;
    RefreshHitbox(UIPosition);
    // OnEnable does not register this type, so it happens here. Removal comes first because adding
    // a listed pointable throws. Deactivation needs no such step, as OnDisable removes it.
    PointerManager::RemovePointableObject(*this);
    PointerManager::AddPointableObject(*this);
}

}  // namespace Kvo
