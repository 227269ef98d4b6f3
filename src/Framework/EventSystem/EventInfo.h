#pragma once

#include <any>
#include <functional>
#include <string>
#include <variant>

#include "Scripts/Events/EventHolder.h"

namespace Kvo {

/// A payload as code that knows its event only by name can see it; empty for a record.
using AnyPayload =
    std::variant<std::monostate, int, std::string, float, bool, Color, Ref<Object>, AssetPtr<Asset>>;

enum class PayloadKind { None, Int, String, Float, Bool, Color, Object, Asset, Other };

/// What an event carries.
struct PayloadType {
    /// Whether the payload is a `T`, or of a class derived from it; `void` stands for no payload.
    template <class T>
    bool DerivesFrom() const {
        if (*pointerType == typeid(const T*)) return true;
        if constexpr (std::is_class_v<T>) {
            // Catching is the language's only run-time test between two classes with no object at hand.
            try {
                if (throwPointer) throwPointer();
            } catch (const T*) {
                return true;
            } catch (...) {
                return false;
            }
        }
        return false;
    }

    PayloadKind kind = PayloadKind::None;
    std::string name = "void";  // of the value's or the target's class

    const std::type_info* pointerType = &typeid(const void*);
    void (*throwPointer)() = nullptr;

    /// The type of a method's parameter that takes the payload as it is, and the payload as its argument.
    const std::type_info* parameter = nullptr;
    std::any (*asArgument)(const void* payload) = nullptr;

    AnyPayload (*view)(const void* payload) = [](const void*) { return AnyPayload(); };
};

/// One field of the EventHolder.
struct EventInfo {
    std::string name;
    PayloadType payload;
    std::function<IEmitable&(EventHolder&)> of;

    /// Raises the event with this value, or an empty one if that does not fit. Null for an event whose
    /// payload can't be empty.
    void (*emit)(IEmitable& event, const AnyPayload& value) = nullptr;
};

}  // namespace Kvo
