/*
 * Finds the element's RectTransform on first use and keeps it, throwing if its transform is of
 * another kind.
 */
#include "Engine/Interface/Widget.h"

#include <stdexcept>

namespace Engine {

RectTransform& Widget::GetRectTransform() const {
    if (!rectTransform) rectTransform = ComponentCast<RectTransform>(GetTransform());
    if (!rectTransform) throw std::logic_error("an interface element needs a rect");
    return *rectTransform;
}

}  // namespace Engine
