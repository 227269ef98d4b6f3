#pragma once

#include <vector>

#include "Scripts/Characters/Customer/States/CustomerState.h"

class GameButton;

/// Shows a kind of station in a balloon, until the player picks the customer and then a station, or
/// someone to swap with.
class AskForStationState : public CustomerState {
public:
    void begin() override;
    void update(float deltaTime) override;
    void end() override;
    void OnSelected() override;
    void OnDeselected() override;

    void GoToStation(Ref<Station> station);

protected:
    virtual void PrepareCustomer();
    virtual void OnGotoStation();

    const AssetPtr<StationParameters>& KindAsked() const;

private:
    void OnGameButtonClicked(Ref<GameButton> button);
    void OnStationBalloonClicked(Ref<Customer> customer);
    void StationClicked(Ref<Station> station);
    bool Swap(Ref<Customer> other);
    void ShowBestStation();

    Ref<Station> currentStationAsked;  // the one in the balloon
    bool selected = false;
    bool ignoreEvents = false;  // a tap that ends this state may still reach its listeners
};

/// Goes unasked to the most upgraded station of the kind that is free, as soon as there is one.
class AutomaticAssignStationState : public AskForStationState {
public:
    void update(float deltaTime) override;
    void OnSelected() override {}
    void OnDeselected() override {}

private:
    void PrepareCustomer() override;
    void OnGotoStation() override {}

    std::vector<Ref<Station>> potentialStations;  // the most upgraded last
};

struct AskForStationParam : OrderParam<AskForStationState> {
    using OrderParam::OrderParam;
};

struct AutomaticAssignStationParam : AskForStationParam {
    explicit AutomaticAssignStationParam(const CustomerParameters::Order& order) : AskForStationParam(order) {
        stateType = typeid(AutomaticAssignStationState);
    }
};
