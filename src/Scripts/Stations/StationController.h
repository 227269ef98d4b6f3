#pragma once

#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Scripts/Events/EventTypes.h"
#include "Scripts/Stations/Station.h"

/// Plays a station's own animations as its passengers start, stop and leave. Each trigger is optional.
class StationController : public Kvo::KvoMono {
public:
    static void Describe(Schema<StationController>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnCustomerStartedWork(const CustomerAndAnimation& work);
    void OnCustomerFinishedWork(Ref<Customer> customer);
    void OnCustomerStartedMoving(Ref<Customer> customer);
    void Animate(Ref<Customer> customer, const std::string& trigger);

    std::vector<AssetPtr<Service>> services;
    Ref<Station> station;    // by default, the first on or below this object
    Ref<Animator> animator;  // by default, the station's
    std::string triggerWhenCustomerStartsWorking;
    std::string triggerWhenCustomerStopsWorking;
    std::string triggerWhenCustomerLeaves;
    std::string booleanCustomerHasService = "hasService";  // whether any of its orders is among `services`
    Ref<Customer> myCustomer;
};
