#pragma once

#include <coroutine>
#include <exception>
#include <memory>
#include <utility>

#include "Engine/Routines/Wait.h"

namespace Engine {

class Task;

/// Names a started routine. It is safe to keep and to use after the routine has ended.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<Task> task) : task(std::move(task)) {}

    bool IsRunning() const;

    /// Stops the routine and what it awaits, and runs their destructors. A routine that is executing
    /// just now runs on to its next wait first.
    void Stop() const;

private:
    std::weak_ptr<Task> task;
};

/// A coroutine that spans frames. It does nothing until a component starts it or another routine
/// awaits it, and then runs at once to its first `co_await`. It can await:
///  - a Wait, given as a temporary, a variable or a shared pointer;
///  - another Routine, which runs as a part of this one and passes its exceptions on;
///  - a RoutineHandle, whose routine is stopped if this one is.
/// Every `co_await` suspends, even when what it asks for has already happened. Take parameters by
/// value, and never write a routine as a capturing lambda: both would dangle.
class [[nodiscard]] Routine {
public:
    class promise_type;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    Routine& operator=(Routine&&) = delete;
    ~Routine();

private:
    friend class Task;
    explicit Routine(std::coroutine_handle<promise_type> frame) : frame(frame) {}

    std::coroutine_handle<promise_type> frame;
};

/// Notes what the routine asks for at each `co_await`; its Task acts on that.
class Routine::promise_type {
public:
    struct Resumption : std::suspend_always {
        void await_resume() const;
        promise_type& promise;
    };

    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }

    // A temporary lives until its co_await is over, so a pointer to it will do.
    Resumption await_transform(Wait& awaited);
    Resumption await_transform(Wait&& awaited) { return await_transform(awaited); }
    Resumption await_transform(Routine&& awaited);
    Resumption await_transform(std::shared_ptr<Wait> awaited);
    Resumption await_transform(RoutineHandle awaited);

private:
    friend class Task;

    Wait* wait = nullptr;
    std::shared_ptr<Wait> keptWait;
    Routine* child = nullptr;
    std::exception_ptr failure;  // its own once it has ended, its child's before that
};

}  // namespace Engine
