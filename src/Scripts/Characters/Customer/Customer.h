#pragma once

#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/CharacterBehaviour.h"
#include "Scripts/Stations/CheckoutStation.h"

class WaitingStation;

// TODO(floor): the passenger itself.
class Customer : public CharacterBehaviour {
public:
    struct Order {
        AssetPtr<StationParameters> station;
        AssetPtr<Service> service;
    };

    const Order& currentOrder() const { return order; }
    void GiveWaitingStation(Ref<WaitingStation>) {}
    void GiveCheckoutSpot(const std::shared_ptr<CheckoutStation::Spot>&) {}
    void MoveToNextSpot(const std::shared_ptr<CheckoutStation::Spot>&) {}
    bool IsAskingForStation() const { return false; }
    bool RequiresHero() const { return false; }
    void OnPointerEnter() {}
    void OnPointerExit() {}
    void StopHighlightBlink() {}
    void HighlightFade() {}
    void StopHighlightFade() {}
    void StopAllHighlights() {}
    void DisplayMistake() {}
    void ChangeLuggageParent(Ref<Transform>, int /*frameDelay*/) {}

private:
    Order order;
};
