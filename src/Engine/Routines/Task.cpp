/*
 * Carries started routines from frame to frame. Start and PollAll both go through Execute, which
 * runs a step and then queues the task under the phase of its new wait, or ends it. Resume works
 * on a stack of coroutine frames until one asks for a wait or the root ends.
 */
#include "Engine/Routines/Task.h"

#include <array>

#include "Engine/Core/Global.h"
#include "Engine/Core/Prefetch.h"
#include "Engine/Scene/Component.h"

namespace Engine {
namespace {

using TaskQueue = std::vector<std::shared_ptr<Task>>;

struct Queues {
    std::array<TaskQueue, 3> byPhase;
    TaskQueue polling;
};

TaskQueue& QueueOf(RoutinePhase phase) {
    return Global<Queues>().byPhase[static_cast<std::size_t>(phase)];
}

}  // namespace

Task::Task(Component& owner, Routine routine) : owner(owner), root(std::move(routine)), stack{root->frame} {}

RoutineHandle Task::Start(Component& owner, Routine routine) {
    const auto task = std::make_shared<Task>(owner, std::move(routine));
    const RoutineHandle handle(task);
    owner.Own(handle);
    Execute(task, [&] { task->Resume(); });
    return handle;
}

void Task::PollAll(RoutinePhase phase) {
    TaskQueue& polling = Global<Queues>().polling;
    // The swap leaves the phase's queue empty, so tasks queued during this loop get their turn at
    // the next call.
    polling.swap(QueueOf(phase));
    for (std::size_t i = 0; i < polling.size(); ++i) {
        if (i + 16 < polling.size()) {
            Prefetch(polling[i + 16].get());
            if (const Wait* wait = polling[i + 8]->wait) Prefetch(wait);
        }
        Task& task = *polling[i];
        if (!task.over) Execute(std::move(polling[i]), [&] { task.Poll(); });
    }
    polling.clear();
}

void Task::Stop() {
    over = true;
    // An executing task only gets its flag set, as its frames are in use; Execute calls Stop again
    // afterwards.
    if (executing || !root) return;
    // The destructors may well stop this task again.
    const Routine ended = std::move(*root);
    root.reset();
}

/// The queue takes the task over, to spare copies of its pointer.
template <class Step>
void Task::Execute(std::shared_ptr<Task> task, Step step) {
    task->executing = true;
    if (!Guarded(task->owner, step)) task->over = true;
    task->executing = false;
    if (task->over) {
        task->Stop();
    } else {
        QueueOf(task->phase).push_back(std::move(task));
    }
}

void Task::Poll() {
    // A wait begun in frame 7 goes back to the queue unasked until frame 8.
    if (phase == RoutinePhase::Update && waitBeganInFrame == Time::FrameCount()) return;
    if (!wait || !wait->KeepWaiting()) Resume();
}

void Task::Resume() {
    std::size_t waited = stack.size();  // routines deeper than this began just now
    while (!over) {
        const Frame frame = stack.back();
        frame.resume();
        auto& promise = frame.promise();
        if (!frame.done()) {
            if (!promise.child) return WaitOn(promise.wait);
            stack.push_back(promise.child->frame);
            continue;
        }

        stack.pop_back();
        if (stack.empty()) over = true;
        if (promise.failure) {
            if (over) std::rethrow_exception(promise.failure);
            stack.back().promise().failure = promise.failure;
        } else if (stack.size() >= waited) {
            // A child that began and ended within this call still costs its parent a frame. With
            // one routine on entry `waited` is 1: the child makes the stack 2, its end makes it 1,
            // and 1 >= 1 waits.
            return WaitOn(nullptr);
        }
        waited = std::min(waited, stack.size());
    }
}

void Task::WaitOn(Wait* awaited) {
    wait = awaited;
    phase = wait ? wait->Phase() : RoutinePhase::Update;
    waitBeganInFrame = Time::FrameCount();
}

}  // namespace Engine
