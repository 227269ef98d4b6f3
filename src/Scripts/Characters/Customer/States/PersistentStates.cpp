/*
 * Ties the resident's states to PersistentCustomer, which decides what comes next.
 */
#include "Scripts/Characters/Customer/States/PersistentStates.h"

namespace {

constexpr float pauseBeforePaying = 0.5f;  // seconds of game time

}  // namespace

void PersistentAvailableState::begin() {
    PersistentState::begin();
    Resident().SettleAtHome();
}

void PersistentBackToStationState::begin() {
    PersistentState::begin();
    // Must precede ValidateCurrentOrder, which would send a customer that still counts as away on
    // another walk home.
    Resident().Relink();
    Resident().ValidateCurrentOrder();
}

void PersistentCustomerCheckoutState::begin() {
    PersistentState::begin();
    Resident().SettleAtHome();
    StartRoutine(CheckoutRoutine());
}

Routine PersistentCustomerCheckoutState::CheckoutRoutine() {
    co_await WaitForSeconds(pauseBeforePaying);
    co_await PayHearts();
}
