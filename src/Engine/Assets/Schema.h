/*
 * Turns the members of a C++ class into entries that can be used by name and through a void
 * pointer. TypeOf<T> builds the description of T on first use: NewType makes an empty TypeInfo, a
 * component takes over Component's entries, and Describe gets a Schema that appends the rest. The
 * stored functions cast an owner straight back to T, so it must point at a whole T. The macro
 * files TypeOf<Type> under the type's names without running it.
 */
#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "Engine/Assets/Channels.h"
#include "Engine/Assets/Codec.h"
#include "Engine/Scene/Component.h"

/// Lets data name a component, an asset or a polymorphic value. Write it once, in the type's .cpp.
#define ENGINE_REGISTER(Type)                             \
    [[maybe_unused]] static const bool registered##Type = \
        ::Engine::Detail::Register(typeid(Type), ::Engine::TypeOf<Type>)

namespace Engine {
namespace Detail {

/// A description that lasts as long as the program.
TypeInfo& NewType(const std::type_info& id);
bool Register(const std::type_info& id, const TypeInfo& (*describe)());
void Inherit(TypeInfo& type, const TypeInfo& base, void* (*upcast)(void*));

// Used only inside decltype, so it needs no definition. Given &T::Describe, it deduces whose
// Schema that function takes: for a class B that has only the Describe of its base A, the result
// is A*.
template <class T>
T* DescribedBy(void (*describe)(Schema<T>&));

template <class V>
void AddArgument(MethodInfo& method) {
    method.parameter = &typeid(V);
    if constexpr (requires(V value) { Read(DataNode(), value, ReadContext()); }) {
        method.readArgument = [](const DataNode& node, const ReadContext& context) -> std::any {
            return ReadAs<V>(node, context);
        };
        method.copyArgument = [](const std::any& from, const Remap& remap) -> std::any {
            V copy{};
            CopyValue(copy, std::any_cast<const V&>(from), remap);
            return copy;
        };
    }
}

}  // namespace Detail

/// Where a class lists, once, what data may set and call. That one list serves loading, copying,
/// animation and wiring. Defaults are the member initialisers. A class with a Describe of its own takes
/// its base's over with Inherit; one without has them anyway. Every component has "enabled".
template <class T>
class Schema {
public:
    explicit Schema(TypeInfo& type) : type(type) {}

    // Entries already listed keep their place, and a base's entry of the same name is left out. A
    // class that replaces a field of its base must therefore describe its own before it calls
    // this.
    template <class Base>
    Schema& Inherit() {
        Detail::Inherit(type, TypeOf<Base>(),
                        [](void* whole) -> void* { return static_cast<Base*>(static_cast<T*>(whole)); });
        return *this;
    }

    template <class V, class Owner>
    Schema& Field(std::string name, V Owner::* member) {
        FieldInfo& field = type.fields.emplace_back(FieldInfo{std::move(name), &typeid(V)});
        field.read = [member](void* owner, const DataNode& node, const ReadContext& context) {
            Read(node, Self(owner).*member, context);
        };
        field.copy = [member](void* to, const void* from, const Remap& remap) {
            CopyValue(Self(to).*member, Self(from).*member, remap);
        };
        if constexpr (swappable<V> || requires { Channels<V>::count; }) {
            Animate<V>(field, member, [member](T& owner, const V& value) { owner.*member = value; });
        }
        return *this;
    }

    /// A field behind a getter and a setter. The setter also runs before Awake, and on templates.
    template <class Getter, class Setter>
    Schema& Property(std::string name, Getter get, Setter set) {
        using V = std::remove_cvref_t<std::invoke_result_t<Getter, const T&>>;
        FieldInfo& field = type.fields.emplace_back(FieldInfo{std::move(name), &typeid(V)});
        field.read = [get, set](void* owner, const DataNode& node, const ReadContext& context) {
            // Starting from the present value lets Read leave parts of it alone; the setter still
            // gets a complete value.
            V value = std::invoke(get, Self(owner));
            Read(node, value, context);
            std::invoke(set, Self(owner), std::move(value));
        };
        field.copy = [get, set](void* to, const void* from, const Remap& remap) {
            V value{};
            CopyValue(value, std::invoke(get, Self(from)), remap);
            std::invoke(set, Self(to), std::move(value));
        };
        if constexpr (swappable<V> || requires { Channels<V>::count; }) Animate<V>(field, get, set);
        return *this;
    }

    template <class Result, class Owner>
    Schema& Method(std::string name, Result (Owner::*call)()) {
        type.methods.push_back({std::move(name), &typeid(Result)});
        type.methods.back().invoke = [call](void* owner, const std::any&) {
            return Call<Result>(call, owner);
        };
        return *this;
    }

    // V is the type that `argument` must hold exactly, or the any_cast throws std::bad_any_cast.
    // Parameters of const std::string& and of std::string_view both give std::string; a view then
    // points into `argument`, so the method must not keep it past the call.
    template <class Result, class Owner, class Parameter>
    Schema& Method(std::string name, Result (Owner::*call)(Parameter)) {
        // Data hands over a string where the method takes a view of one.
        using Plain = std::remove_cvref_t<Parameter>;
        using V = std::conditional_t<std::is_same_v<Plain, std::string_view>, std::string, Plain>;
        MethodInfo& method = type.methods.emplace_back(MethodInfo{std::move(name), &typeid(Result)});
        method.invoke = [call](void* owner, const std::any& argument) {
            return Call<Result>(call, owner, std::any_cast<const V&>(argument));
        };
        Detail::AddArgument<V>(method);
        return *this;
    }

    /// Makes this asset type a cooked file with that extension, such as ".ogg".
    Schema& FileExtension(std::string extension) {
        type.fileExtension = std::move(extension);
        return *this;
    }

private:
    static T& Self(void* owner) { return *static_cast<T*>(owner); }
    static const T& Self(const void* owner) { return *static_cast<const T*>(owner); }

    // An any can hold only copyable values. A method that returns void or, say, a std::unique_ptr
    // is still called, but its caller gets an empty any.
    template <class Result, class Pointer, class... Argument>
    static std::any Call(Pointer call, void* owner, const Argument&... argument) {
        if constexpr (std::is_copy_constructible_v<std::remove_cvref_t<Result>>) {
            return (Self(owner).*call)(argument...);
        } else {
            (Self(owner).*call)(argument...);
            return {};
        }
    }

    template <class V, class Getter, class Setter>
    static void ExposeWhole(FieldInfo& field, Getter get, Setter set) {
        field.getWhole = [get](const void* owner) { return std::any(V(std::invoke(get, Self(owner)))); };
        field.setWhole = [set](void* owner, const std::any& value) {
            std::invoke(set, Self(owner), std::any_cast<const V&>(value));
        };
    }

    template <class V, class Getter, class Setter>
    static void Animate(FieldInfo& field, Getter get, Setter set) {
        ExposeWhole<V>(field, get, set);
        field.motion = Channels<V>::motion;
        field.channels = Channels<V>::count;
        field.get = [get](const void* owner) { return Channels<V>::Pack(std::invoke(get, Self(owner))); };
        field.set = [set](void* owner, Vector4 value) {
            std::invoke(set, Self(owner), Channels<V>::Unpack(value));
        };
        // Captures nothing and takes no owner, so it fits a plain function pointer and an
        // inheriting type can use it unchanged. Read starts from whereUnsaid, and what it leaves
        // untouched keeps those numbers.
        field.readChannels = [](const DataNode& node, Vector4 whereUnsaid) {
            V value = Channels<V>::Unpack(whereUnsaid);
            Read(node, value, ReadContext());
            return Channels<V>::Pack(value);
        };
    }

    // Being constrained, this overload wins over the one above when V is swappable, even if V has
    // Channels as well. `channels` stays 0, and Inherit goes by that to see that there is no get
    // or set to wrap.
    template <class V, class Getter, class Setter>
        requires swappable<V>
    static void Animate(FieldInfo& field, Getter get, Setter set) {
        field.motion = FieldInfo::Motion::Swap;
        ExposeWhole<V>(field, get, set);
        field.readWhole = [](const DataNode& node) { return std::any(ReadAs<V>(node)); };
    }

    TypeInfo& type;
};

// A local static is initialised once, and other threads wait until that is done, so callers get
// only a finished description. Describing T must not ask for TypeOf<T> again, which would enter
// the initialiser a second time.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo& described = []() -> const TypeInfo& {
        TypeInfo& type = Detail::NewType(typeid(T));
        if constexpr (std::is_base_of_v<Described, T>) {
            type.isInstance = IsA<T>;
            if constexpr (std::is_default_constructible_v<T>) {
                type.create = [] { return std::unique_ptr<Described>(new T()); };
            }
        }
        Schema<T> schema(type);
        // Runs before Describe, so Component's fields come first and are read first. Component
        // itself is left out, as it would otherwise inherit from a description still being built.
        if constexpr (std::is_base_of_v<Component, T> && !std::is_same_v<Component, T>) {
            type.isComponent = true;
            schema.template Inherit<Component>();
        }
        if constexpr (requires { T::Describe(schema); }) {
            T::Describe(schema);
        } else if constexpr (HasSchema<T>) {
            schema.template Inherit<std::remove_pointer_t<decltype(Detail::DescribedBy(&T::Describe))>>();
        }
        return type;
    }();
    return described;
}

}  // namespace Engine
