#pragma once

#include <utility>

#include "Scripts/Characters/StateMachine/MoveToState.h"

/// The heroine's walk. It tells the floor where she is going, and a path that fails is her mistake.
class HeroMoveToState : public MoveToState {
public:
    void begin() override;
    void end() override;

private:
    void Arrived() override;
    void OnMistake() override;
};

class DeliveryManMoveToState : public MoveToState {
    void Arrived() override;
};

/// A walk in a cut-scene. Outside one it is over at once, where the actor stands.
class CineMoveToState : public MoveToState {
public:
    void update(float deltaTime) override;
    Kvo::Core::StateType GetStateType() const override { return typeid(CineMoveToState); }

private:
    void Arrived() override;
};

/// Made like a MoveToParam.
struct CineMoveToParam : MoveToParam {
    template <class... Where>
    explicit CineMoveToParam(Where&&... where) : MoveToParam(std::forward<Where>(where)...) {
        stateType = typeid(CineMoveToState);
    }
};
