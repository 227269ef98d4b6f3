#pragma once

#include "Scripts/Characters/Customer/States/CustomerState.h"

/// The line is full: the customer stays at its last station until the checkout gives it a spot.
class AskForCheckoutState : public CustomerState {
public:
    void begin() override;
    void update(float deltaTime) override;
};

/// Stands on one spot of the checkout line. At the front it pays once the heroine has done her work.
class CustomerCheckoutState : public CustomerState {
public:
    using SpotPtr = std::shared_ptr<CheckoutStation::Spot>;

    void begin() override;
    void update(float deltaTime) override;

    void MoveToNextSpot(SpotPtr next);

private:
    /// As far ahead as there is nobody in the way.
    static SpotPtr GetBetterSpot(SpotPtr from);

    void OnHeroFinishedWorking(Ref<GameButton> button);
    void OnHeartsPaid() override { Leave(false); }
    void Leave(bool isAngry);

    SpotPtr spot;
    bool paying = false;
};

using AskForCheckoutParam = Kvo::Core::ParamForState<AskForCheckoutState>;

struct CustomerCheckoutParam : Kvo::Core::ParamForState<CustomerCheckoutState> {
    explicit CustomerCheckoutParam(CustomerCheckoutState::SpotPtr spot) : spot(std::move(spot)) {}

    CustomerCheckoutState::SpotPtr spot;  // reserved for the customer
};
