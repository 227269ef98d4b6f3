#pragma once

#include <algorithm>
#include <any>
#include <functional>
#include <vector>

#include "Engine/Assets/Codec.h"

namespace Engine {

/// A method of an object or a component, named in data:
///     { call: Animator.SetTrigger, target: ./Door, with: open }
/// Without a `target` it is the nearest one of that type, on this object or above it. A call that needs
/// nothing else can be written as just "BaseWindow.Close".
struct BoundCall {
    /// `passed` is the type of the value that the caller offers to a method that takes one and has no
    /// `with`; none if it offers nothing.
    static BoundCall Bind(const DataNode& node, const ReadContext& context, const std::type_info* passed);

    /// Does nothing once the target is destroyed.
    void Invoke(const std::any& passed = {}) const;
    BoundCall Remapped(const Remap& remap) const;

    Ref<Object> target;
    const MethodInfo* method = nullptr;
    std::any argument;
};

/// What a component calls when something happens to it, with one value or none: first the calls listed
/// in data, then the listeners added by code. A copy of the component gets only the former.
template <class... Value>
class Callbacks {
public:
    /// The listener is dropped once `owner` is destroyed.
    void AddListener(Ref<Object> owner, std::function<void(Value...)> listener) {
        std::erase_if(listeners, [](const Listener& other) { return !other.owner; });
        listeners.push_back({owner, std::move(listener)});
    }

    void RemoveListeners(Ref<Object> owner) {
        std::erase_if(listeners, [&](const Listener& listener) { return listener.owner == owner; });
    }

    void RemoveAllListeners() { listeners.clear(); }

    bool IsEmpty() const {
        return calls.empty() && std::ranges::none_of(listeners, [](const auto& one) { return !!one.owner; });
    }

    void Invoke(const Value&... value) const {
        for (const BoundCall& call : calls) call.Invoke(std::any(value...));
        for (const Listener& listener : std::vector(listeners)) {
            if (listener.owner) listener.call(value...);
        }
    }

    friend void Read(const DataNode& node, Callbacks& callbacks, const ReadContext& context) {
        const std::type_info* passed = nullptr;
        ((passed = &typeid(Value)), ...);
        callbacks.calls.clear();
        for (const DataNode& item : node.IsList() || node.IsNull() ? node.Items() : std::vector{node}) {
            SkipOnError([&] { callbacks.calls.push_back(BoundCall::Bind(item, context, passed)); });
        }
    }

    friend void CopyValue(Callbacks& to, const Callbacks& from, const Remap& remap) {
        to = {};
        for (const BoundCall& call : from.calls) to.calls.push_back(call.Remapped(remap));
    }

private:
    struct Listener {
        Ref<Object> owner;
        std::function<void(Value...)> call;
    };

    std::vector<BoundCall> calls;
    std::vector<Listener> listeners;
};

}  // namespace Engine
