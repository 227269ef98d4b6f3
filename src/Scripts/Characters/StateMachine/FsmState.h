#pragma once

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Engine/Core/Names.h"
#include "Framework/Prelude.h"
#include "Scripts/Characters/StateMachine/BaseParam.h"

template <class T>
class FsmStateMachine;

/// A state of the component `T`. One object serves every run, so its fields survive from one to the next.
/// It may change the machine's state from anywhere, even from `begin`; it has been ended, and maybe begun
/// again, by the time that call returns.
template <class T>
class FsmState : public std::enable_shared_from_this<FsmState<T>> {
public:
    virtual ~FsmState() = default;

    virtual void onInitialized() {}
    virtual void begin() {}

    /// The place for transitions: it comes before each update.
    virtual void reason() {}
    virtual void update(float deltaTime) = 0;
    virtual void DoUpdate(float deltaTime) { update(deltaTime); }
    virtual void end() {}

    /// Whether a queued action may take its place.
    virtual bool IsInteruptible() const { return false; }

    /// A subclass may answer the key of another class, to stand in for it.
    virtual Kvo::Core::StateType GetStateType() const { return typeid(*this); }
    virtual std::string ToString() const { return ShortTypeName(typeid(*this)); }

    /// The parameter of the latest run that was given one.
    const StateParam& CurrentParam() const { return baseParam; }

protected:
    /// The parameter of this run; none if it is not a `TParam`.
    template <class TParam>
    std::shared_ptr<const TParam> ParamAs() const {
        return std::dynamic_pointer_cast<const TParam>(baseParam);
    }

    /// Throws if the state has outlived its machine.
    FsmStateMachine<T>& Machine() const {
        if (const auto machine = _machine.lock()) return *machine;
        throw EmptyRefError();
    }

    Ref<T> _context;
    StateParam baseParam;  // a change by type leaves it as it was

private:
    friend class FsmStateMachine<T>;

    std::weak_ptr<FsmStateMachine<T>> _machine;
};

/// A state that waits across frames. Its routines run on the actor and end with the state, and it is not
/// updated while one of them runs.
template <class T>
class FsmMonoState : public FsmState<T> {
public:
    ~FsmMonoState() override { StopAllRoutines(); }

    void DoUpdate(float deltaTime) override {
        if (ShouldUpdate()) this->update(deltaTime);
    }

    /// An override must call this.
    void end() override { StopAllRoutines(); }

    virtual bool ShouldUpdate() const {
        return std::ranges::none_of(runningRoutines, &RoutineHandle::IsRunning);
    }

    /// Runs the routine to its first wait. One that ends its own state runs on to its next wait, no further.
    RoutineHandle StartRoutine(Routine routine) {
        const int stopsBefore = stops;
        const RoutineHandle handle = this->_context->StartRoutine(std::move(routine));
        if (stops != stopsBefore) handle.Stop();
        std::erase_if(runningRoutines, [](const RoutineHandle& known) { return !known.IsRunning(); });
        runningRoutines.push_back(handle);
        return handle;
    }

    void StopAllRoutines() {
        ++stops;
        for (const RoutineHandle& routine : std::exchange(runningRoutines, {})) routine.Stop();
    }

private:
    std::vector<RoutineHandle> runningRoutines;
    int stops = 0;  // tells of a stop that came before a routine had its handle
};
