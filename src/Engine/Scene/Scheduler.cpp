/*
 * Holds components in one roster until they are started, then in a roster for each pass and update
 * order. The `started` flag tells Add and Remove which of the two applies, so it may change only
 * while the component is in neither.
 */
#include "Engine/Scene/Scheduler.h"

#include "Engine/Scene/Component.h"

namespace Engine {

void Scheduler::Add(Component& component) {
    if (!component.started) return starting.Add(&component);
    for (ByUpdateOrder& pass : passes) pass[component.UpdateOrder()].Add(&component);
    if (component.asleep) Suspend(component);
}

void Scheduler::Remove(Component& component) {
    if (!component.started) return starting.Remove(&component);
    for (ByUpdateOrder& pass : passes) pass[component.UpdateOrder()].Remove(&component);
}

void Scheduler::Excuse(Component& component, Pass pass) {
    passes[static_cast<std::size_t>(pass)][component.UpdateOrder()].Remove(&component);
}

void Scheduler::Suspend(Component& component) {
    for (ByUpdateOrder& pass : passes) pass[component.UpdateOrder()].Suspend(&component);
}

void Scheduler::Resume(Component& component) {
    for (ByUpdateOrder& pass : passes) pass[component.UpdateOrder()].Resume(&component);
}

// Repeats until nothing waits, as a Start may enable further components. Each one joins the passes
// before its Start runs, so a Start that disables it finds it there to remove. One that throws
// still counts as started.
void Scheduler::RunStarts() {
    while (starting.Count() > 0) {
        starting.ForEach([this](Component& component) {
            starting.Remove(&component);
            component.started = true;
            Add(component);
            Guarded(component, [&] { component.Start(); });
        });
    }
}

void Scheduler::Run(Pass pass) {
    const auto index = static_cast<std::size_t>(pass);
    // The array must keep the order of the Pass enumerators, which index it.
    const auto call = std::array{&Component::FixedUpdate, &Component::Update, &Component::LateUpdate}[index];
    for (auto& [order, roster] : passes[index]) {
        roster.ForEach([call](Component& component) { Guarded(component, [&] { (component.*call)(); }); });
    }
}

}  // namespace Engine
