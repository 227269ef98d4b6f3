#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <typeinfo>

#include "Engine/Scene/Component.h"

namespace Engine {

/// A dynamic_cast that remembers its answer for each class. The real one compares the names of all the
/// bases every time, which would be most of the cost of looking for a component.
template <class T>
T* ComponentCast(Component& component) {
    struct Answer {
        const std::type_info* type;
        bool fits;
        std::ptrdiff_t offset;
    };
    static constinit std::array<Answer, 61> answers{};

    const std::type_info* type = &typeid(component);
    auto* address = reinterpret_cast<std::byte*>(&component);
    Answer& answer = answers[reinterpret_cast<std::uintptr_t>(type) % answers.size()];
    if (answer.type != type) {
        auto* cast = reinterpret_cast<const std::byte*>(dynamic_cast<T*>(&component));
        answer = {type, cast != nullptr, cast ? cast - address : 0};
    }
    return answer.fits ? reinterpret_cast<T*>(address + answer.offset) : nullptr;
}

}  // namespace Engine
