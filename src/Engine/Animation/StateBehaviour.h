#pragma once

#include <string_view>

#include "Engine/Core/Described.h"

namespace Engine {

class Animator;

/// How a state of an animator stands.
struct AnimatorStateInfo {
    std::string_view name;     // lasts as long as the controller
    float normalizedTime = 0;  // 1 at the clip's end, and rising on; it also rises when played backwards
    float length = 0;          // seconds, at the state's speed
    float speed = 1;
};

/// Code that a controller puts on one of its states. Each animator has copies of its own, which last as
/// long as it keeps that controller. A state is left at the moment its transition begins, just before
/// the next is entered; deactivating or destroying the object leaves it without a word.
class StateBehaviour : public Described {
public:
    virtual void OnStateEnter(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateUpdate(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
    virtual void OnStateExit(Animator& /*animator*/, const AnimatorStateInfo& /*state*/) {}
};

}  // namespace Engine
