/*
 * Turns a typed event field into an EventInfo whose functions work without knowing the payload's
 * type. DescribeEvent fills in how to reach the field, then DescribePayload adds the payload's
 * kind, names and conversions, which it takes from the Passing form that fits. View turns a typed
 * payload into an AnyPayload for those who look on, and Make goes the other way for emitting by
 * name. Classes that are only declared still get an entry, with fewer functions set.
 */
#pragma once

#include "Framework/EventSystem/EventInfo.h"

/// Makes the entries of the event table. Only the table includes this: the result depends on which
/// payload classes are defined at that point.
namespace Kvo {
namespace Internal {

// False for a class that is only declared. The compiler may keep the first answer for a type, so a
// definition further down doesn't reliably change it.
template <class T>
concept Defined = requires { sizeof(T); };

/// How one kind of payload appears by name. This general form is for values and records.
template <class P>
struct Passing {
    using Class = std::remove_cv_t<std::remove_pointer_t<P>>;

    static constexpr PayloadKind kind = std::is_same_v<P, int>           ? PayloadKind::Int
                                        : std::is_same_v<P, std::string> ? PayloadKind::String
                                        : std::is_same_v<P, float>       ? PayloadKind::Float
                                        : std::is_same_v<P, bool>        ? PayloadKind::Bool
                                        : std::is_same_v<P, Color>       ? PayloadKind::Color
                                                                         : PayloadKind::Other;

    static AnyPayload View(const P& payload) {
        if constexpr (kind != PayloadKind::Other) return payload;
        if constexpr (std::is_enum_v<P>) return static_cast<int>(payload);
        return {};
    }

    // A value of another type, or none, gives the default: an int event handed a string emits 0.
    static auto Make(const AnyPayload& value) {
        if constexpr (kind != PayloadKind::Other) {
            if (const P* given = std::get_if<P>(&value)) return *given;
        }
        return P{};
    }
};

template <class T>
struct Passing<Ref<T>> {
    using Class = T;
    static constexpr PayloadKind kind = PayloadKind::Object;

    // Goes through the handle because a T that is only declared can't be converted to its base
    // Object.
    static AnyPayload View(const Ref<T>& payload) { return Ref<Object>(payload.Handle().Get()); }

    static Ref<T> Make(const AnyPayload& value) {
        const auto* given = std::get_if<Ref<Object>>(&value);
        if constexpr (Defined<T>) {
            if (!given || !*given) return {};
            const Ref<GameObject> object = given->As<GameObject>();
            // A given T is passed as it is. If a GameObject is given where a component is wanted,
            // its component of type T is taken, or null if it has none.
            return given->As<T>() || !object ? given->As<T>() : object->GetComponent<T>();
        }
        return {};
    }
};

template <class T>
struct Passing<AssetPtr<T>> {
    using Class = T;
    static constexpr PayloadKind kind = PayloadKind::Asset;

    static AnyPayload View([[maybe_unused]] const AssetPtr<T>& payload) {
        if constexpr (Defined<T>) return AssetPtr<Asset>(payload);
        return {};
    }

    static AssetPtr<T> Make([[maybe_unused]] const AnyPayload& value) {
        if constexpr (Defined<T>) {
            // An asset of another class becomes null here, and the event is still emitted.
            if (const auto* given = std::get_if<AssetPtr<Asset>>(&value))
                return std::dynamic_pointer_cast<const T>(*given);
        }
        return {};
    }
};

template <class Declared>
void DescribePayload(EventInfo& info) {
    using P = std::remove_cvref_t<Declared>;
    using Class = typename Passing<P>::Class;
    PayloadType& type = info.payload;
    type.kind = Passing<P>::kind;
    // The type of a pointer can be asked for even if the class is only declared, which is not so
    // for the class itself.
    type.pointerType = &typeid(const Class*);
    type.name = ShortTypeName(typeid(Class*));
    // Drops the asterisk that comes from naming the pointer type.
    type.name.pop_back();
    type.view = [](const void* payload) { return Passing<P>::View(*static_cast<const P*>(payload)); };
    // A handler for a pointer to a public base class catches this too, so inheritance can be
    // tested with nothing but the EventInfo. The pointer is null and must not be followed.
    if constexpr (Defined<Class>) type.throwPointer = [] { throw static_cast<const Class*>(nullptr); };
    if constexpr (Defined<P>) {
        type.parameter = &typeid(P);
        type.asArgument = [](const void* payload) { return std::any(*static_cast<const P*>(payload)); };
        // Make falls back on P{}, so a payload without a default constructor gets no emit, and
        // EventSource::Init turns such an event down.
        if constexpr (std::is_default_constructible_v<P>) {
            info.emit = [](IEmitable& event, const AnyPayload& value) {
                // The cast is unchecked: the event must be the one that this same entry's `of`
                // returns.
                static_cast<GameEvent<Declared>&>(event).Emit(Passing<P>::Make(value));
            };
        }
    }
}

}  // namespace Internal

template <class... Payload>
EventInfo DescribeEvent(std::string name, GameEvent<Payload...> EventHolder::* field) {
    EventInfo info{.name = std::move(name),
                   .of = [field](EventHolder& holder) -> IEmitable& { return holder.*field; }};
    if constexpr (sizeof...(Payload) == 0) {
        info.emit = [](IEmitable& event, const AnyPayload&) { static_cast<GameEvent<>&>(event).Emit(); };
    }
    (Internal::DescribePayload<Payload>(info), ...);
    // Without a payload the line above expands to nothing, and info.payload keeps its defaults.
    return info;
}

}  // namespace Kvo
