#pragma once

#include <concepts>
#include <memory>
#include <string>

#include "Scripts/Projection/AnchorPoint.h"

class CharacterBehaviour;

/// Anything that a character can walk to.
class ICharacterDestination {
public:
    virtual ~ICharacterDestination() = default;

    /// Where this character should stand; none if there is no such place.
    virtual AnchorPointPtr GetNearestCharacterPoint(CharacterBehaviour& character) = 0;
    virtual const std::string& Name() const = 0;
};

/// How a destination is stored. It keeps a plain one alive; for a component it acts as a Ref, so it reads
/// as empty once that is destroyed, and following an empty one throws.
class DestinationRef {
public:
    DestinationRef() = default;
    DestinationRef(std::nullptr_t) {}

    template <std::derived_from<ICharacterDestination> T>
    DestinationRef(std::shared_ptr<T> destination) : plain(std::move(destination)) {}

    template <std::derived_from<ICharacterDestination> T>
    DestinationRef(const Ref<T>& destination) : component(destination) {}

    template <std::derived_from<ICharacterDestination> T>
        requires std::derived_from<T, Component>
    DestinationRef(T* destination) : component(destination) {}

    ICharacterDestination* Get() const { return plain ? plain.get() : component.Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    ICharacterDestination* operator->() const { return plain ? plain.get() : &*component; }

    /// The destination as a component of that class; empty if it is not one.
    template <class T>
    Ref<T> As() const {
        return component.As<T>();
    }

    bool operator==(const DestinationRef& other) const { return Get() == other.Get(); }

private:
    Ref<ICharacterDestination> component;
    std::shared_ptr<ICharacterDestination> plain;
};
