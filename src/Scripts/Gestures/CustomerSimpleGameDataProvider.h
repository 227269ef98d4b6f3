#pragma once

#include "Scripts/Gestures/ISimpleGameDataProvider.h"

class Customer;

/// The host of a gesture game played for a passenger at a station: the gestures show at the station's
/// points in turn, the passenger stands still meanwhile, and a quick finish earns one more heart.
class CustomerSimpleGameDataProvider : public ISimpleGameDataProvider {
public:
    explicit CustomerSimpleGameDataProvider(Ref<Customer> customer) : customer(std::move(customer)) {}

    void OnStartGame() override;
    bool OnEndGame(int quickActionDeadLine) override;
    void OnNewGesture(int index, BaseGesture& gesture) override;
    Ref<BaseGesture> GetTemplate(GestureType type) override;

private:
    Ref<Customer> customer;
};
