/*
 * Builds listeners whose payload type isn't known at compile time. Named starts from an Untyped
 * one and replaces what equality and lifetime go by.
 */
#include "Framework/EventSystem/Delegate.h"

#include <stdexcept>

namespace Kvo {

void EventOwner::Require() const {
    if (!address) throw std::invalid_argument("listeners need an owner");
}

AnyDelegate AnyDelegate::Untyped(UntypedCall call) {
    AnyDelegate made;
    made.closure = std::make_shared<UntypedCall>(std::move(call));
    // The closure's own address is its identity, so only copies of this delegate equal it.
    made.identity = made.target = made.closure.get();
    made.thunk = [](const AnyDelegate& self, const void* payload) {
        (*static_cast<UntypedCall*>(self.target))(payload);
    };
    return made;
}

AnyDelegate AnyDelegate::Named(const Object& listener, const MethodInfo& named, UntypedCall call) {
    AnyDelegate made = Untyped(std::move(call));
    made.object = listener.Handle();
    // Only the identity changes to the listener; target must go on pointing at the closure, which
    // the thunk calls.
    made.identity = Identity(&listener);
    made.isNamed = true;
    made.Store(&named);
    return made;
}

}  // namespace Kvo
