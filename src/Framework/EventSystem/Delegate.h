#pragma once

#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>

#include "Framework/Prelude.h"

namespace Kvo {

/// The address by which an object is known, through whichever of its bases it is reached.
template <class T>
const void* Identity(const T* object) {
    if constexpr (std::is_polymorphic_v<T>) return dynamic_cast<const void*>(object);
    return object;
}

/// A payload as AnyDelegate::Call takes it.
inline const void* AddressOf() {
    return nullptr;
}

template <class T>
const void* AddressOf(const T& payload) {
    return std::addressof(payload);
}

/// Whoever listeners are recorded under: any object, known by its address.
struct EventOwner {
    EventOwner(std::nullptr_t = nullptr) {}

    explicit EventOwner(const void* owner) : address(owner) {}

    template <class T>
    EventOwner(const T* owner) : address(Identity(owner)) {
        if constexpr (std::is_base_of_v<Object, T>) {
            if (owner) handle = owner->Handle();
        }
    }

    /// Throws if this is nobody.
    void Require() const;

    bool operator==(const EventOwner& other) const { return address == other.address; }

    const void* address = nullptr;
    ObjectHandle handle;
};

/// A listener, whatever its payload. Two are equal when their targets and methods are, which is what
/// std::function can't tell. It never keeps its target alive.
class AnyDelegate {
public:
    using UntypedCall = std::function<void(const void* payload)>;

    /// For events that are known only by name.
    static AnyDelegate Untyped(UntypedCall call);

    /// The same standing for a described method, and equal to any other for that target and method.
    static AnyDelegate Named(const Object& listener, const MethodInfo& named, UntypedCall call);
    bool IsNamed() const { return isNamed; }

    /// Whether its target is a destroyed component or a released plain object.
    bool IsDead() const { return !IsLive(); }
    bool IsLive() const { return object.id != 0 ? object.IsLive() : !isShared || !shared.expired(); }

    /// Holds a plain target; empty for any other.
    std::shared_ptr<const void> Pin() const { return shared.lock(); }
    bool HasPlainTarget() const { return isShared; }

    /// A closure can't be asked whether what it captured still exists, so it ends with its owner.
    void TieClosureTo(const EventOwner& owner) {
        if (closure && object.id == 0) object = owner.handle;
    }

    const void* Target() const { return identity; }
    void Call(const void* payload) const { thunk(*this, payload); }

    /// A new object may have the address of a dead one.
    bool operator==(const AnyDelegate& other) const {
        return identity == other.identity && method == other.method && IsDead() == other.IsDead();
    }

protected:
    template <class Pointer>
    void Store(Pointer pointer) {
        static_assert(sizeof pointer <= sizeof method);
        std::memcpy(method.data(), &pointer, sizeof pointer);
    }

    template <class Pointer>
    Pointer Stored() const {
        Pointer pointer;
        std::memcpy(&pointer, method.data(), sizeof pointer);
        return pointer;
    }

    void (*thunk)(const AnyDelegate&, const void* payload) = nullptr;
    void* target = nullptr;
    std::array<std::byte, 2 * sizeof(void*)> method{};
    ObjectHandle object;
    bool isShared = false;
    bool isNamed = false;
    const void* identity = nullptr;
    std::weak_ptr<const void> shared;
    std::shared_ptr<void> closure;

    template <class...>
    friend class Delegate;
};

/// A listener for one payload or none. It may also leave the payload out of its parameters.
template <class... Payload>
class Delegate : public AnyDelegate {
public:
    /// A method of a component, or of a plain object that is owned by shared pointers.
    template <class T, class Method>
        requires std::is_member_function_pointer_v<Method>
    Delegate(T* listener, Method call) {
        if constexpr (std::is_base_of_v<Object, T>) {
            object = listener->Handle();
        } else {
            shared = listener->shared_from_this();
            isShared = true;
        }
        target = listener;
        identity = Identity(listener);
        Store(call);
        thunk = [](const AnyDelegate& self, const void* payload) {
            Pass(payload, self.Stored<Method>(), static_cast<T*>(self.target));
        };
    }

    /// A function, or a closure; a closure is equal only to copies of the Delegate made from it.
    template <class Function>
        requires std::invocable<Function&, Payload...> || std::invocable<Function&>
    Delegate(Function call) {
        if constexpr (std::is_pointer_v<Function>) {
            Store(call);
            thunk = [](const AnyDelegate& self, const void* payload) {
                Pass(payload, self.Stored<Function>());
            };
        } else {
            closure = std::make_shared<Function>(std::move(call));
            identity = target = closure.get();
            thunk = [](const AnyDelegate& self, const void* payload) {
                Pass(payload, *static_cast<Function*>(self.target));
            };
        }
    }

private:
    template <class Call, class... Bound>
    static void Pass([[maybe_unused]] const void* payload, Call&& call, Bound... bound) {
        if constexpr (std::invocable<Call, Bound..., const Payload&...>) {
            std::invoke(call, bound..., *static_cast<const std::remove_reference_t<Payload>*>(payload)...);
        } else {
            std::invoke(call, bound...);
        }
    }
};

}  // namespace Kvo
