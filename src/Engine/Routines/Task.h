#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "Engine/Routines/Routine.h"

namespace Engine {

class Component;

/// A started routine together with the routines that it is awaiting, one inside the other.
class Task : public std::enable_shared_from_this<Task> {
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

    template <class Step>
    void Execute(Step step);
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
