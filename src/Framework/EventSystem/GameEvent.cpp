/*
 * Passes listener changes on an event to the bus; the overload with an owner opens a scope around
 * that single call.
 */
#include "Framework/EventSystem/GameEvent.h"

#include "Framework/EventSystem/GameEventSystem.h"

namespace Kvo {

void IEmitable::AddCall(const AnyDelegate& call) {
    GameEventSystem::Instance().AddTarget(*this, call);
}

void IEmitable::AddCall(const AnyDelegate& call, EventOwner context) {
    const auto scope = GameEventSystem::Context(context);
    AddCall(call);
}

void IEmitable::Remove(const AnyDelegate& call) {
    GameEventSystem::Instance().Unregister(*this, call);
}

}  // namespace Kvo
