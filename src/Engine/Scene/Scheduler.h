#pragma once

#include <array>
#include <map>

#include "Engine/Core/Roster.h"

namespace Engine {

class Component;

/// Starts and updates the enabled components.
class Scheduler {
public:
    enum class Pass { FixedUpdate, Update, LateUpdate };

    void Add(Component& component);
    void Remove(Component& component);

    /// Leaves a component out of a pass that it has no use for, until it is next enabled.
    void Excuse(Component& component, Pass pass);

    /// Passes over a component in every pass, or no longer, keeping its turn.
    void Suspend(Component& component);
    void Resume(Component& component);

    /// Starts every component that is waiting to, and those that they make in turn.
    void RunStarts();
    void Run(Pass pass);

private:
    using ByUpdateOrder = std::map<int, Roster<Component>>;

    Roster<Component> starting;
    std::array<ByUpdateOrder, 3> passes;
};

}  // namespace Engine
