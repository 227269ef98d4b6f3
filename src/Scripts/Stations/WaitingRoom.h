#pragma once

#include <string>
#include <vector>

#include "Framework/Core/Singleton.h"
#include "Scripts/Stations/Station.h"

/// A seat. It only holds a passenger: the heroine never comes, and a tap on it is silent.
class WaitingStation : public Station {
public:
    bool CanHostSimpleGames() const override { return false; }
    bool AccessibleByHero() const override { return false; }
    void ErrorBlink() override {}
    void OnClickedSFX() override {}
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void SanityCheck() override { CheckCustomerPoints(); }
};

/// The seats that passengers take on arrival, and the queue of those who found none.
class WaitingRoom : public Kvo::Singleton<WaitingRoom> {
public:
    static void Describe(Schema<WaitingRoom>& schema);

    /// None if all that are enabled are taken.
    Ref<WaitingStation> GetFirstEmptyStation() const;

    /// Sends the passenger to a seat, or else queues it.
    void ReserveWaitingStation(Ref<Customer> customer);
    void AddCustomerToQueue(Ref<Customer> customer);

    /// Disabled seats count too.
    bool IsFull() const;

    /// Where in the world a passenger without a seat stands.
    Vector3 ExtraCustomerPosition() const;

    std::vector<Ref<WaitingStation>> stations;
    bool prioritizeUpgradedStations = true;
    AnchorReference extraCustomerPoint{1};
    int extraClientWaitTime = 5000;  // level ms until a passenger without a seat leaves
    Ref<Transform> extraCustomerLuggagePoint;
    std::string extraCustomerWaitingAnimation;  // a bool of the passenger's animator

private:
    Routine Init() override;
    void Update() override;
    void OnDestroy() override;
    void RemoveCustomerFromQueue(Ref<Customer> customer) { std::erase(customerQueue, customer); }

    std::vector<Ref<Customer>> customerQueue;
};
