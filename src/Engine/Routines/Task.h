#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Routines/Routine.h"

namespace Engine {

class Component;

/// A started routine together with the routines that it is awaiting, one inside the other.
class Task {
public:
    /// Runs the routine to its first wait. The owner must stop it before it is freed.
    static RoutineHandle Start(Component& owner, Routine routine);

    /// Gives every task that waits in this phase its turn, first in, first out.
    static void PollAll(RoutinePhase phase);

    Task(Component& owner, Routine routine);

    bool IsOver() const { return over; }
    void Stop();

private:
    using Frame = std::coroutine_handle<Routine::promise_type>;

    /// Runs some of the routine's own code, during which its frames must stay put, then queues or ends it.
    template <class Step>
    static void Execute(std::shared_ptr<Task> task, Step step);
    void Poll();
    void Resume();
    void WaitOn(Wait* awaited);

    Component& owner;
    std::optional<Routine> root;
    std::vector<Frame> stack;  // the innermost routine last
    Wait* wait = nullptr;      // none: just the next frame
    RoutinePhase phase = RoutinePhase::Update;
    std::int64_t waitBeganInFrame = 0;
    bool executing = false;
    bool over = false;
};

}  // namespace Engine
