#pragma once

#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/StateMachine/CharacterState.h"

/// The base of the states that only customers run. Its listeners end with it.
class CustomerState : public CharacterState {
public:
    void begin() override;
    void end() override;

protected:
    /// Pays the mood into the score, a heart at a time, and then calls `OnHeartsPaid`.
    Routine PayHearts();
    virtual void OnHeartsPaid() {}

    Ref<Customer> _customer;  // empty if the actor is something else
};

/// The parameter of a state that works on one order.
template <class TState>
struct OrderParam : Kvo::Core::ParamForState<TState> {
    explicit OrderParam(CustomerParameters::Order order) : order(std::move(order)) {}

    CustomerParameters::Order order;
};
