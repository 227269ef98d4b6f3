#pragma once

#include <memory>
#include <typeindex>

namespace Kvo::Core {

/// The key that a state is stored and asked for under: `typeid(IdleState)`.
using StateType = std::type_index;

/// One action of an actor: names the state to run, and carries the data of that run.
struct BaseParam {
    explicit BaseParam(StateType stateType) : stateType(stateType) {}
    virtual ~BaseParam() = default;

    StateType stateType;
};

/// Selects `TState`, which must be complete where such a parameter is made.
template <class TState>
struct ParamForState : BaseParam {
    ParamForState() : BaseParam(typeid(TState)) {}
};

}  // namespace Kvo::Core

/// An action as queues and states hold it.
using StateParam = std::shared_ptr<const Kvo::Core::BaseParam>;
