/*
 * Keeps a record of each listener and its owner beside the event's own listener list. Context sets
 * the current owner, AddTarget copies it into the record, and the end of the scope clears it
 * again. Removal by owner and removal by delegate share UnregisterIf, which takes out the record
 * and the listener together.
 */
#include "Framework/EventSystem/GameEventSystem.h"

#include <algorithm>
#include <stdexcept>

#include "Framework/EventSystem/EventHolderHelper.h"
#include "Framework/EventSystem/GameEventDescriptor.h"
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo {

GameEventSystem::RegisteringContext GameEventSystem::Context(EventOwner owner) {
    GameEventSystem& bus = Instance();
    if (bus.registeringContext.address) {
        throw std::logic_error(
            "registering context is not null, don't nest registering contextes or... add a stack and refacto "
            "the whole thing ^^");
    }
    // Checked before the owner is stored, so a throw here leaves no scope open.
    owner.Require();
    bus.registeringContext = owner;
    // The scope can't be copied; it is built directly in the caller's variable, so its destructor
    // clears the owner once, when that variable goes.
    return RegisteringContext(bus);
}

template <class RemoveCondition>
void GameEventSystem::UnregisterIf(IEmitable& event, std::vector<Remover>& removers,
                                   RemoveCondition condition) {
    std::erase_if(removers, [&](const Remover& remover) {
        if (!condition(remover)) return false;
        Log("Unregister", event, remover);
        // Removal goes by equality: if two equal records match, the first call clears both from
        // the list and the second finds nothing.
        event.listeners.RemoveAll(remover.eventDelegate);
        return true;
    });
}

void GameEventSystem::UnregisterFromAllEvents(EventOwner owner) {
    owner.Require();
    GameEventSystem& bus = Instance();
    for (auto& [event, removers] : bus.listeners) {
        bus.UnregisterIf(*event, removers, [&](const Remover& remover) { return remover.context == owner; });
    }
    // Emptied entries go after the loop, since erasing one inside it would invalidate the iterator
    // in use.
    std::erase_if(bus.listeners, [](const auto& entry) { return entry.second.empty(); });
}

void GameEventSystem::Register(std::string_view gameEventName, Ref<Object> target, const MethodInfo* call) {
    try {
        GameEventDescriptor(gameEventName).AddListener(*target, call, Events());
    } catch (const std::exception& failure) {
        Log::Write(LogType::Error, failure.what());
        Log::Error("Game Event Name {}", gameEventName);
    }
}

void GameEventSystem::RequireContext() const {
    if (!registeringContext.address) {
        throw std::logic_error("You must have set the registeringContext before adding listeners");
    }
}

void GameEventSystem::AddTarget(IEmitable& event, const AnyDelegate& call) {
    RequireContext();
    Remover remover{call, registeringContext};
    // Tied before the delegate is copied into the list, so the list and the record hold the same
    // thing.
    remover.eventDelegate.TieClosureTo(registeringContext);
    Log("Register", event, remover);
    event.listeners.Add(remover.eventDelegate);

    std::vector<Remover>& removers = listeners[&event];
    // Dead records are purged only when the vector is full. With four records in a capacity of
    // four and one dead, three remain and the new one fits without growing.
    if (removers.size() == removers.capacity()) {
        std::erase_if(removers, [](const Remover& other) { return other.eventDelegate.IsDead(); });
    }
    removers.push_back(std::move(remover));
}

void GameEventSystem::Unregister(IEmitable& event, const AnyDelegate& call) {
    const auto entry = listeners.find(&event);
    // Without a record nothing is removed, so listeners added directly to the event stay.
    if (entry == listeners.end()) return;
    UnregisterIf(event, entry->second, [&](const Remover& remover) { return remover.eventDelegate == call; });
    if (entry->second.empty()) listeners.erase(entry);
}

void GameEventSystem::Log(std::string_view action, const IEmitable& event, const Remover& remover) const {
    if (!debug) return;
    const auto infos = EventHolderHelper::EventInfos();
    // The event is identified by address, by resolving every table entry against the bus's holder;
    // one that lies elsewhere is logged as "?".
    const auto info =
        std::ranges::find(infos, &event, [](const EventInfo& other) { return &other.of(Events()); });
    Log::Info("{} {}\n{}", action, info == infos.end() ? "?" : info->name, remover.ToString());
}

std::string GameEventSystem::Remover::ToString() const {
    // An owner that yields no Component is shown by its address instead of a path.
    const auto* owner = dynamic_cast<const Component*>(context.handle.Get());
    const std::string listener = fmt::format("{}", fmt::ptr(eventDelegate.Target()));
    return fmt::format("Remover : \neventAction : {}\nremove      : {}\ncontext      : {}",
                       eventDelegate.IsNamed() ? InRed("NULL") : listener, listener,
                       owner ? owner->GetGameObject().Path() : fmt::format("{}", fmt::ptr(context.address)));
}

}  // namespace Kvo
