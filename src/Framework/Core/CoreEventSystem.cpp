/*
 * Records the subscriptions of each owner beside the events' own listener lists, so that they can
 * be removed singly, by owner or all together. Register and Unregister act for the owner that
 * Context sets, until its scope object clears it. After Destroy the records are an empty optional,
 * whose value() throws.
 */
#include "Framework/Core/CoreEventSystem.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

namespace Kvo::Core {

CoreEventHolder::CoreEventHolder(CoreEventSystem& system,
                                 std::span<const std::function<void(CoreEventSystem&)>> setUp) {
    for (const auto& action : setUp) action(system);
}

CoreEventSystem::CoreEventSystem() : eventHolder(CoreEventHolder(*this, {})) {}

CoreEventSystem::RegisteringContext CoreEventSystem::Context(EventOwner owner) {
    if (registeringContext.address) {
        throw std::logic_error(
            "Registering context is not null, don't nest registering contextes or... add a stack and refacto "
            "the whole thing ^^");
    }
    // Checked before it is stored, so a refused owner leaves no context open.
    owner.Require();
    registeringContext = owner;
    return RegisteringContext(*this);
}

void CoreEventSystem::Register(CoreEventBase& event, const AnyDelegate& callback) {
    registeringContext.Require();
    listeners.value()[registeringContext.address].push_back({&event, callback});
    event.ActionEvent.Add(callback);
}

void CoreEventSystem::Unregister(CoreEventBase& event, const AnyDelegate& callback) {
    registeringContext.Require();
    const auto entry = listeners.value().find(registeringContext.address);
    if (entry == listeners->end()) return;
    std::vector<Subscription>& own = entry->second;
    // Searches from the back to match RemoveLast: of two equal registrations, the newer goes
    // first.
    const auto last = std::find_if(own.rbegin(), own.rend(), [&](const Subscription& subscription) {
        return subscription.event == &event && subscription.delegate == callback;
    });
    if (last == own.rend()) return;
    last->Remove();
    // The base of a reverse iterator lies one past its element; stepping on by one first makes it
    // point at the element itself.
    own.erase(std::next(last).base());
    if (own.empty()) listeners->erase(entry);
}

void CoreEventSystem::UnregisterFromAllEvents(EventOwner owner) {
    owner.Require();
    // Takes the owner out of the records before its subscriptions are removed from the events.
    const auto entry = listeners.value().extract(owner.address);
    if (!entry) return;
    for (const Subscription& subscription : entry.mapped() | std::views::reverse) subscription.Remove();
}

void CoreEventSystem::Destroy() {
    while (!listeners.value().empty()) UnregisterFromAllEvents(EventOwner(listeners->begin()->first));
    eventHolder.reset();
    listeners.reset();
}

}  // namespace Kvo::Core
