#pragma once

#include <memory>
#include <stdexcept>
#include <unordered_map>

#include "Framework/EventSystem/GameEvent.h"
#include "Scripts/Characters/StateMachine/FsmState.h"

/// Keeps one state for each key, and switches between them when it is told to. It and the state in hand
/// last until its calls return, whatever that state does.
template <class T>
class FsmStateMachine : public std::enable_shared_from_this<FsmStateMachine<T>> {
public:
    using State = std::shared_ptr<FsmState<T>>;

    /// The initial state, if there is one, has begun when this returns.
    static std::shared_ptr<FsmStateMachine> Create(Ref<T> context, const State& initialState = {}) {
        const std::shared_ptr<FsmStateMachine> machine(new FsmStateMachine(context));
        if (initialState) {
            machine->addState(initialState);
            machine->_currentState = initialState;
            initialState->begin();
        }
        return machine;
    }

    /// Takes the place of any state of the same key; if that one is current, it stays so for now.
    void addState(const State& state) {
        if (!state) throw EmptyRefError();
        state->_machine = this->weak_from_this();
        state->_context = _context;
        state->onInitialized();
        _states[state->GetStateType()] = state;
    }

    template <class TState>
    bool HasState() const {
        return _states.contains(typeid(TState));
    }

    const State& currentState() const { return _currentState; }

    void update(float deltaTime) {
        const auto keepAlive = this->shared_from_this();
        elapsedTimeInState += deltaTime;
        if (const State state = _currentState) state->reason();
        if (const State state = _currentState) state->DoUpdate(deltaTime);
    }

    /// Does nothing if that state is current already. Gives none if the state has passed straight on.
    template <class TState>
    std::shared_ptr<TState> changeState() {
        const auto keepAlive = this->shared_from_this();
        if (!_currentState || _currentState->GetStateType() != typeid(TState)) {
            Leave();
            Enter(typeid(TState), nullptr);
        }
        return std::dynamic_pointer_cast<TState>(_currentState);
    }

    /// Always ends the current state, even to begin the same one again.
    State changeState(StateParam param) {
        const auto keepAlive = this->shared_from_this();
        Leave();
        if (!param) throw EmptyRefError();
        Enter(param->stateType, param);
        return _currentState;
    }

    /// Ends the current state and lets go of them all.
    void Destroy() {
        const auto keepAlive = this->shared_from_this();
        Leave();
        _states.clear();
        previousState = _currentState = nullptr;
    }

    Kvo::GameEvent<> onStateChanged;  // outside the bus: listen with DirectAddListener
    State previousState;
    float elapsedTimeInState = 0;  // seconds

private:
    explicit FsmStateMachine(Ref<T> context) : _context(context) {}

    void Leave() {
        if (const State state = _currentState) state->end();
        previousState = _currentState;
    }

    void Enter(Kvo::Core::StateType key, const StateParam& param) {
        const auto found = _states.find(key);
        if (found == _states.end())
            throw std::out_of_range(fmt::format("{} was never added to the machine", key.name()));
        const State state = _currentState = found->second;
        if (param) state->baseParam = param;
        state->begin();
        elapsedTimeInState = 0;
        onStateChanged.Invoke();
    }

    Ref<T> _context;
    std::unordered_map<Kvo::Core::StateType, State> _states;
    State _currentState;
};
