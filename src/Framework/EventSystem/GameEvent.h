#pragma once

#include <string>
#include <vector>

#include "Framework/EventSystem/ListenerList.h"

namespace Kvo {

class PopupBaseWindow;
class ShakeParameters;

/// What every event of the bus is, whatever it carries.
class IEmitable {
public:
    IEmitable() = default;
    IEmitable(const IEmitable&) = delete;
    IEmitable& operator=(const IEmitable&) = delete;

    int ListenerCount() const { return listeners.Count(); }

    /// Records the listener under the owner of the open scope; throws if none is open.
    void AddCall(const AnyDelegate& call);

protected:
    friend class GameEventSystem;

    void AddCall(const AnyDelegate& call, EventOwner context);
    void Remove(const AnyDelegate& call);

    ListenerList listeners;
};

/// An event with one payload or none. Raising it calls its listeners at once, in the order they were
/// added; one that is removed meanwhile is still called, and an exception reaches the raiser.
///
/// A payload is a plain value, a Ref to a component, an AssetPtr, a shared pointer to a plain object, or
/// a const reference to a record or to design data.
template <class... Payload>
class GameEvent : public IEmitable {
public:
    using Listener = Delegate<Payload...>;

    /// Inline where it is raised, like the raise itself.
    [[gnu::always_inline]] void Invoke(const Payload&... payload) { listeners.Raise(AddressOf(payload...)); }
    [[gnu::always_inline]] void Emit(const Payload&... payload) { Invoke(payload...); }

    /// Records the listener under the owner of the open scope; throws if none is open.
    void AddListener(const Listener& call) { AddCall(call); }

    /// Opens a scope of its own, so it throws if one is open.
    void AddListener(const Listener& call, EventOwner context) { AddCall(call, context); }

    /// Removes every equal listener, whoever added it.
    void RemoveListener(const Listener& call) { Remove(call); }

    template <class T, class Result, class Class>
    void AddListener(T* target, Result Class::* method) {
        AddCall(Listener(target, method));
    }

    template <class T, class Result, class Class>
    void AddListener(T* target, Result Class::* method, EventOwner context) {
        AddCall(Listener(target, method), context);
    }

    template <class T, class Result, class Class>
    void RemoveListener(T* target, Result Class::* method) {
        Remove(Listener(target, method));
    }

    /// Change the list without the bus knowing: no owner can remove such a listener.
    void DirectAddListener(const Listener& call) { listeners.Add(call); }
    void DirectRemoveListener(const Listener& call) { listeners.RemoveAll(call); }
};

using SceneObjectEvent = GameEvent<Ref<GameObject>>;
using TransformEvent = GameEvent<Ref<Transform>>;
using StringEvent = GameEvent<std::string>;
using StringArrayEvent = GameEvent<std::vector<std::string>>;
using BoolEvent = GameEvent<bool>;
using IntEvent = GameEvent<int>;
using IntArrayEvent = GameEvent<std::vector<int>>;
using FloatEvent = GameEvent<float>;
using ColorEvent = GameEvent<Color>;
using Vector2Event = GameEvent<Vector2>;
using Vector3Event = GameEvent<Vector3>;
using Vector4Event = GameEvent<Vector4>;
using QuaternionEvent = GameEvent<Quaternion>;
using ShakeEvent = GameEvent<AssetPtr<ShakeParameters>>;
using PopupEvent = GameEvent<Ref<PopupBaseWindow>>;

}  // namespace Kvo
