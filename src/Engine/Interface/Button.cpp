/*
 * Makes the calls in onClick when clicked, asking IsInteractable at each click, not beforehand.
 */
#include "Engine/Interface/Button.h"

namespace Engine {

ENGINE_REGISTER(Button);

void Button::Describe(Schema<Button>& schema) {
    schema.Inherit<Selectable>().Field("onClick", &Button::onClick);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (IsInteractable()) onClick.Invoke();
}

}  // namespace Engine
