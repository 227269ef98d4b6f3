#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Characters/StateMachine/FsmStateMachine.h"
#include "Scripts/Projection/CharacterDestination.h"

class Character;
class CharacterState;
class Station;

/// The base of every driven actor: a state machine and a queue of actions, ticked by the Character of the
/// same object. A state may disable or destroy its own actor, and stays valid until its call is over.
class CharacterBehaviour : public Kvo::KvoMono {
public:
    using StateMachine = FsmStateMachine<CharacterBehaviour>;

    static void Describe(Schema<CharacterBehaviour>& schema);

    /// Logs an error if the object has none.
    Ref<Character> GetCharacter();

    /// Units of the navigation plane a second.
    virtual float Speed() const { return speed; }
    virtual void SetSpeed(float value) { speed = value; }

    /// Where it stands, or has been sent.
    Ref<Station> currentStation() const { return _currentStation; }
    void SetCurrentStation(Ref<Station> station) { _currentStation = station; }

    /// The running state calls this when its action is done, and is no longer current afterwards.
    virtual void OnActionFinished() = 0;

    void EnqueueStateParam(StateParam param) { _stateQueue.push_back(std::move(param)); }
    void EnqueueStateParams(const std::vector<StateParam>& params);
    virtual void EnqueueCharacterDestination(DestinationRef destination);
    int StateQueueCount() const { return static_cast<int>(_stateQueue.size()); }
    /// The running action first, if any is, then those to come.
    const std::deque<StateParam>& StateQueue() const { return _stateQueue; }
    void ClearStateQueue() { _stateQueue.clear(); }

    /// Throws before the machine is built, and while the actor is disabled.
    StateMachine& Machine() const;

    /// `typeid(void)` while there is no current state.
    Kvo::Core::StateType GetCurrentStateType() const;

    /// The current state; none if it is not a `TState`.
    template <class TState = CharacterState>
    std::shared_ptr<TState> CurrentState() const {
        return _machine ? std::dynamic_pointer_cast<TState>(_machine->currentState()) : nullptr;
    }

    template <class TState>
    void AddState() {
        if (!Machine().HasState<TState>()) Machine().addState(std::make_shared<TState>());
    }

    /// Only the horizontal direction counts.
    void SetLookAt(Vector3 position, bool instantLookAt);
    void SetLookAtCamera() { SetLookAt({0, 0, -100}, false); }

    /// A cut-scene sends it to a world position; a speed above 0 becomes its cut-scene speed.
    virtual void CinematicMoveTo(Vector3 /*position*/, float /*speed*/) {}

    void EnableTick();

    /// Lists the clips that every actor is showing, each time it is switched on.
    static void ToggleShowAnimStates();

protected:
    void OnEnable() override { EnableTick(); }

    /// Ends the current state and drops the machine; the queue stays as it is.
    void OnDisable() override;

    /// Once a frame, after the rig has turned.
    virtual void Tick() = 0;

    /// Starts afresh, with an empty queue and a machine of these states.
    template <class... States>
    void BuildMachine(const StateMachine::State& initialState = {}) {
        DropMachine();
        ClearStateQueue();
        _machine = StateMachine::Create(this, initialState);
        (_machine->addState(std::make_shared<States>()), ...);
    }

    /// Takes the next action out of the queue and runs it. False if there is none.
    bool StartNextAction();

    float speed = 4;
    std::deque<StateParam> _stateQueue;

private:
    void DropMachine();

    Ref<Character> _character;
    Ref<Station> _currentStation;
    std::shared_ptr<StateMachine> _machine;

    /// Kept until the next tick, when none of their states can be in the middle of a call.
    std::vector<std::shared_ptr<StateMachine>> droppedMachines;
};
