#pragma once

#include <vector>

#include "Engine/Animation/AnimationCurve.h"
#include "Engine/Animation/Tween.h"
#include "Framework/Core/KvoMono.h"
#include "Scripts/Stations/StationParameters.h"

class Customer;

/// A basket that takes a passenger's luggage through a lane.
class Deposit : public Kvo::KvoMono {
public:
    static void Describe(Schema<Deposit>& schema);

    void FromCustomer(Customer& customer);
    void ToCustomer(Customer& customer);
    void Show(bool show) { GetGameObject().SetActive(show); }
    void Destroy() { Engine::Destroy(GetGameObject()); }

    int index = 0;  // of the drop settings that it was made for
    Tween leaving;  // its way into the lane

private:
    Ref<Transform> luggagePosition;
    Ref<Transform> luggage;
};

/// Which basket is brought out for which service.
class ServiceDepositList : public Asset {
public:
    struct Entry {
        static void Describe(Schema<Entry>& schema);

        AssetPtr<Service> service;
        Ref<Deposit> container;
    };

    static void Describe(Schema<ServiceDepositList>& schema);

    /// That of the last entry for the service; none if it has no entry.
    Ref<Deposit> ContainerFor(const Service& service) const;

    std::vector<Entry> list;
};

class DespositSettings : public Asset {
public:
    static void Describe(Schema<DespositSettings>& schema);

    /// The basket for the passenger's current service; none if these settings don't affect it.
    Ref<Deposit> ContainerFor(const Customer& customer) const;

    AssetPtr<ServiceDepositList> deposits;
};

/// How a basket comes out of the lane for a passenger who is going to that kind of station.
class PickupSettings : public Asset {
public:
    static void Describe(Schema<PickupSettings>& schema);

    AssetPtr<StationParameters> station;
    int moveDuration = 1000;  // ms
    AnimationCurve curve;     // without keys, an even pace
};
