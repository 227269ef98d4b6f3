#pragma once

#include "Scripts/Characters/StateMachine/CharacterState.h"

class CheckoutStation;
class Customer;

/// The heroine checks out one passenger after the other, until the line is empty or she is wanted elsewhere.
/// Those of one stay make a combo.
class HeroCheckoutState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;

private:
    void CheckoutFirstCustomer();
    Routine CheckoutRoutine();
    void OnCustomerCheckout(Ref<Customer> customer);
    /// One who leaves the line unhappy pays nothing, and makes no combo.
    void OnCustomerGone(Ref<Customer> customer);
    void PlayComboVoice() const;

    Ref<CheckoutStation> checkoutStation;
    Ref<Customer> checkingOutSomeone;  // from the start of her work until that passenger leaves the line
    int checkoutCombo = 0;
};

struct HeroCheckoutParam : Kvo::Core::ParamForState<HeroCheckoutState> {};
