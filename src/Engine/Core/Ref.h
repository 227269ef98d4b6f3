#pragma once

#include <concepts>
#include <cstddef>
#include <stdexcept>
#include <type_traits>

#include "Engine/Core/Object.h"

namespace Engine {

class EmptyRefError : public std::logic_error {
public:
    EmptyRefError() : std::logic_error("followed a reference that is empty or whose target is destroyed") {}
};

/// A weak reference to a scene, an object or a component, or to an interface that a component
/// implements. It reads as empty once the target is destroyed, and following an empty one throws.
/// `T` need only be complete where a Ref is made from a pointer.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U* target) : target(target) {
        if constexpr (std::is_base_of_v<Object, U>) {
            if (target) handle = target->Handle();
        } else if (const auto* object = dynamic_cast<const Object*>(target)) {
            handle = object->Handle();
        }
    }

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(U& target) : Ref(&target) {}

    template <class U>
        requires std::convertible_to<U*, T*>
    Ref(const Ref<U>& other) : target(other.Get()), handle(other.Handle()) {}

    T* Get() const { return handle.Get() ? target : nullptr; }
    explicit operator bool() const { return Get() != nullptr; }

    T& operator*() const { return *operator->(); }
    T* operator->() const {
        if (T* alive = Get()) return alive;
        throw EmptyRefError();
    }

    /// The same target as a `U`; empty if it is not one.
    template <class U>
    Ref<U> As() const {
        return dynamic_cast<U*>(handle.Get());
    }

    /// Still tells which object this was after its destruction.
    ObjectHandle Handle() const { return handle; }

    /// All empty references are equal.
    bool operator==(const Ref& other) const { return Get() == other.Get(); }
    bool operator==(const T* other) const { return Get() == other; }

private:
    T* target = nullptr;
    ObjectHandle handle;
};

template <class T>
Ref(T*) -> Ref<T>;

}  // namespace Engine
