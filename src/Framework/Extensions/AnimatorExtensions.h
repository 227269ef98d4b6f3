#pragma once

#include <string_view>

#include "Engine/Animation/Animator.h"
#include "Framework/Prelude.h"

namespace Kvo {
inline namespace AnimatorExtensions {

/// By name or by the hash of one.
inline bool HasProperty(const Animator& animator, Animator::Id parameter) {
    return animator.HasParameter(parameter);
}

}  // namespace AnimatorExtensions

/// Marks a field that holds a trigger's name with the list of GameParameters that offers the choices.
struct AnimationTriggerAttribute {
    std::string_view arrayNameInGameParameters;
};

}  // namespace Kvo
