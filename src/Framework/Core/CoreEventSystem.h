#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/EventSystem/ListenerList.h"
#include "Framework/EventSystem/WaitForEvent.h"

/// Events apart from the game's bus, for code that wants a system of its own and an end to it.
namespace Kvo::Core {

class CoreEventSystem;

template <class... Payload>
using CoreAction = Delegate<Payload...>;

/// An event of one system. It must outlive its registrations.
class CoreEventBase {
public:
    explicit CoreEventBase(CoreEventSystem& coreEventSystem) : coreEventSystem(coreEventSystem) {}

protected:
    friend class CoreEventSystem;

    CoreEventSystem& coreEventSystem;
    ListenerList ActionEvent;
};

/// A hook for code that builds the events of a system.
class CoreEventHolder {
public:
    CoreEventHolder(CoreEventSystem& system, std::span<const std::function<void(CoreEventSystem&)>> setUp);
};

/// Records the listeners of its events by owner. Unlike the bus, it removes one registration at a time,
/// and only the asking owner's.
class CoreEventSystem {
public:
    class [[nodiscard]] RegisteringContext {
    public:
        RegisteringContext(const RegisteringContext&) = delete;
        RegisteringContext& operator=(const RegisteringContext&) = delete;
        ~RegisteringContext() { system.ResetContext(); }

        CoreEventHolder* operator->() const { return &system.Events(); }

    private:
        friend class CoreEventSystem;
        explicit RegisteringContext(CoreEventSystem& system) : system(system) {}

        CoreEventSystem& system;
    };

    CoreEventSystem();

    CoreEventHolder& Events() { return eventHolder.value(); }
    RegisteringContext Context(EventOwner owner);
    void ResetContext() { registeringContext = nullptr; }

    /// Both act for the owner of the open scope, and throw if there is none.
    void Register(CoreEventBase& event, const AnyDelegate& callback);
    void Unregister(CoreEventBase& event, const AnyDelegate& callback);

    void UnregisterFromAllEvents(EventOwner owner);
    void RemoveFromAllEvents(EventOwner owner) { UnregisterFromAllEvents(owner); }

    /// Removes every registration. Any later use throws.
    void Destroy();

private:
    struct Subscription {
        void Remove() const { event->ActionEvent.RemoveLast(delegate); }

        CoreEventBase* event;
        AnyDelegate delegate;
    };
    using ListenersDictionnary = std::unordered_map<const void*, std::vector<Subscription>>;

    std::optional<CoreEventHolder> eventHolder;
    std::optional<ListenersDictionnary> listeners{std::in_place};
    EventOwner registeringContext;
};

template <class... Payload>
class CoreEvent : public CoreEventBase {
public:
    using CoreEventBase::CoreEventBase;
    using Action = CoreAction<Payload...>;

    void Invoke(const Payload&... payload) { ActionEvent.Raise(AddressOf(payload...)); }

    void AddListener(const Action& callback) { coreEventSystem.Register(*this, callback); }
    void RemoveListener(const Action& callback) { coreEventSystem.Unregister(*this, callback); }

    void AddListener(const Action& callback, EventOwner context) {
        const auto scope = coreEventSystem.Context(context);
        AddListener(callback);
    }

    void RemoveListener(const Action& callback, EventOwner context) {
        const auto scope = coreEventSystem.Context(context);
        RemoveListener(callback);
    }

    void DirectAddListener(const Action& callback) { ActionEvent.Add(callback); }
    void DirectRemoveListener(const Action& callback) { ActionEvent.RemoveLast(callback); }
};

using StringEvent = CoreEvent<std::string>;
using StringArrayEvent = CoreEvent<std::vector<std::string>>;
using BoolEvent = CoreEvent<bool>;
using IntEvent = CoreEvent<int>;
using IntArrayEvent = CoreEvent<std::vector<int>>;
using FloatEvent = CoreEvent<float>;

}  // namespace Kvo::Core

namespace Kvo {

/// WaitForEvent for a core event. Going out of scope only silences it: its system may be gone by then.
template <class... Payload>
class WaitForCoreEvent final : public EventWait<Payload...> {
public:
    WaitForCoreEvent(Core::CoreEvent<Payload...>& myEvent, EventOwner context) {
        myEvent.AddListener(this->Listener(), context);
        this->removeListener = [&myEvent, context, listener = this->Listener()] {
            myEvent.RemoveListener(listener, context);
        };
    }
    ~WaitForCoreEvent() override { this->removeListener = nullptr; }
};

}  // namespace Kvo
