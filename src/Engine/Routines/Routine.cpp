/*
 * Links a running coroutine to the Task that drives it. Each await_transform notes in the promise
 * what was asked for and suspends; the Task reads the note and either polls the wait or runs the
 * child. On resumption await_resume clears the note.
 */
#include "Engine/Routines/Routine.h"

#include "Engine/Core/Ref.h"
#include "Engine/Routines/Task.h"

namespace Engine {
namespace {

class WaitForRoutine final : public Wait {
public:
    explicit WaitForRoutine(RoutineHandle routine) : routine(std::move(routine)) {}
    // The awaiting promise owns this wait through `keptWait`, so destroying that coroutine's frame
    // also stops the routine it awaited.
    ~WaitForRoutine() override { routine.Stop(); }
    bool KeepWaiting() override { return routine.IsRunning(); }

private:
    RoutineHandle routine;
};

}  // namespace

bool RoutineHandle::IsRunning() const {
    const auto running = task.lock();
    return running && !running->IsOver();
}

void RoutineHandle::Stop() const {
    if (const auto running = task.lock()) running->Stop();
}

Routine::~Routine() {
    if (frame) frame.destroy();
}

void Routine::promise_type::Resumption::await_resume() const {
    promise.wait = nullptr;
    promise.keptWait = nullptr;
    promise.child = nullptr;
    // The exchange empties `failure`, so a child's exception that this routine catches isn't taken
    // for its own when it ends.
    if (promise.failure) std::rethrow_exception(std::exchange(promise.failure, nullptr));
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(Wait& awaited) {
    wait = &awaited;
    return {{}, *this};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(Routine&& awaited) {
    child = &awaited;
    return {{}, *this};
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(std::shared_ptr<Wait> awaited) {
    if (!awaited) throw EmptyRefError();
    keptWait = std::move(awaited);
    return await_transform(*keptWait);
}

Routine::promise_type::Resumption Routine::promise_type::await_transform(RoutineHandle awaited) {
    return await_transform(std::make_shared<WaitForRoutine>(std::move(awaited)));
}

}  // namespace Engine
