#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Scripts/Events/EventHolder.h"

namespace Kvo {

/// The bus through which the parts of the game talk. It records who added each listener, so that an
/// owner can remove all of its own at once:
///
///     auto events = GameEventSystem::Context(this);
///     events->startOfShift.AddListener(this, &Gate::OnStartOfShift);
///     ...
///     GameEventSystem::UnregisterFromAllEvents(this);
class GameEventSystem {
public:
    /// An open registering scope, and the way to the events while it lasts. Scopes don't nest: close it
    /// before raising anything or waking other components.
    class [[nodiscard]] RegisteringContext {
    public:
        RegisteringContext(const RegisteringContext&) = delete;
        RegisteringContext& operator=(const RegisteringContext&) = delete;
        ~RegisteringContext() { system.ResetContext(); }

        EventHolder* operator->() const { return &system.eventHolder; }

    private:
        friend class GameEventSystem;
        explicit RegisteringContext(GameEventSystem& system) : system(system) {}

        GameEventSystem& system;
    };

    static GameEventSystem& Instance() { return Global<GameEventSystem>(); }
    static EventHolder& Events() { return Instance().eventHolder; }
    static RegisteringContext Context(EventOwner owner);

    /// Also removes the listeners of other owners that are equal to one of this owner's.
    static void UnregisterFromAllEvents(EventOwner owner);

    /// Adds a described method as a listener of the event of that name, under the open scope's owner.
    /// Only UnregisterFromAllEvents removes it. A failure is logged, never thrown.
    static void Register(std::string_view gameEventName, Ref<Object> target, const MethodInfo* call);

    void ResetContext() { registeringContext = nullptr; }

    /// Logs every registration.
    bool debug = false;

private:
    friend class IEmitable;
    friend class GameEventDescriptor;

    /// The record of one listener.
    struct Remover {
        std::string ToString() const;

        AnyDelegate eventDelegate;
        EventOwner context;
    };

    /// Throws if no scope is open.
    void RequireContext() const;
    void AddTarget(IEmitable& event, const AnyDelegate& call);
    void Unregister(IEmitable& event, const AnyDelegate& call);
    void Log(std::string_view action, const IEmitable& event, const Remover& remover) const;

    template <class RemoveCondition>
    void UnregisterIf(IEmitable& event, std::vector<Remover>& removers, RemoveCondition condition);

    EventHolder eventHolder;
    std::unordered_map<IEmitable*, std::vector<Remover>> listeners;
    EventOwner registeringContext;
};

}  // namespace Kvo
