#pragma once

#include "Scripts/Characters/Customer/PersistentCustomer.h"
#include "Scripts/Characters/Customer/States/CustomerState.h"

/// The base of the states that only persistent customers run.
class PersistentState : public CustomerState {
protected:
    PersistentCustomer& Resident() const { return *_context.As<PersistentCustomer>(); }
};

/// Idles at home between visits.
class PersistentAvailableState : public PersistentState {
public:
    void begin() override;
};

/// Has just walked home from an order, and passes straight on to what follows that.
class PersistentBackToStationState : public PersistentState {
public:
    void begin() override;
};

/// Pays where it sits, without the heroine.
class PersistentCustomerCheckoutState : public PersistentState {
public:
    void begin() override;

private:
    Routine CheckoutRoutine();
    void OnHeartsPaid() override { Resident().OnAllHeartsCheckedOut(); }
};

using PersistentAvailableParam = Kvo::Core::ParamForState<PersistentAvailableState>;
using PersistentBackToStationParam = Kvo::Core::ParamForState<PersistentBackToStationState>;
using PersistentCustomerCheckoutParam = Kvo::Core::ParamForState<PersistentCustomerCheckoutState>;
