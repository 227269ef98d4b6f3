#pragma once

#include "Scripts/Characters/Customer/States/CustomerState.h"
#include "Scripts/Characters/StateMachine/MoveToState.h"

/// A customer's walk, luggage in hand. One that ends during a cut-scene takes effect only after it.
class CustomerMoveToState : public MoveToState {
public:
    void begin() override;
    void update(float deltaTime) override;

private:
    void OnStartMoving() override;
    void Arrived() override;

    Ref<Customer> _customer;
    bool delayedArrived = false;
};

/// Stands beside the full waiting room for a while, but only until someone else arrives.
class WaitForWaitingRoom : public CustomerState {
public:
    void begin() override;
    void end() override;

private:
    Routine WaitABit(int waitTime);
    void Leave() { _customer->OnActionFinished(); }
};

struct WaitForWaitingRoomParams : Kvo::Core::ParamForState<WaitForWaitingRoom> {
    explicit WaitForWaitingRoomParams(int waitTime) : waitTime(waitTime) {}

    int waitTime;  // level ms
};

/// Its first update is the end of the customer.
class ExitState : public CustomerState {
public:
    void update(float deltaTime) override;
};
