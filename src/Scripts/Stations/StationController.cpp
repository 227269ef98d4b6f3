/*
 * Turns the work and movement events of passengers into triggers on a station's animator. The work
 * events reach Animate, which ignores passengers at other stations and remembers the one it
 * animated. The leaving event is matched against that memory, so it has an effect only after a
 * start or stop was animated.
 */
#include "Scripts/Stations/StationController.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(StationController);

void StationController::Describe(Schema<StationController>& schema) {
    using Self = StationController;
    schema.Field("services", &Self::services)
        .Field("station", &Self::station)
        .Field("animator", &Self::animator)
        .Field("triggerWhenCustomerStartsWorking", &Self::triggerWhenCustomerStartsWorking)
        .Field("triggerWhenCustomerStopsWorking", &Self::triggerWhenCustomerStopsWorking)
        .Field("triggerWhenCustomerLeaves", &Self::triggerWhenCustomerLeaves)
        .Field("booleanCustomerHasService", &Self::booleanCustomerHasService);
}

void StationController::OnEnable() {
    if (!station) station = GetGameObject().GetComponentInChildren<Station>();
    // The station has to be settled first, since the default animator is taken from it.
    if (!animator) animator = station->GetComponent<Animator>();

    auto events = GameEventSystem::Context(this);
    if (!triggerWhenCustomerStartsWorking.empty())
        events->customerStartedWork.AddListener(this, &StationController::OnCustomerStartedWork);
    if (!triggerWhenCustomerStopsWorking.empty())
        events->customerFinishedWork.AddListener(this, &StationController::OnCustomerFinishedWork);
    if (!triggerWhenCustomerLeaves.empty())
        events->customerStartedMoving.AddListener(this, &StationController::OnCustomerStartedMoving);
}

void StationController::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void StationController::OnCustomerStartedWork(const CustomerAndAnimation& work) {
    Animate(work.customer, triggerWhenCustomerStartsWorking);
}

void StationController::OnCustomerFinishedWork(Ref<Customer> customer) {
    Animate(customer, triggerWhenCustomerStopsWorking);
}

void StationController::OnCustomerStartedMoving(Ref<Customer> customer) {
    if (customer != myCustomer) return;
    animator->SetTrigger(triggerWhenCustomerLeaves);
    // Forgetting the passenger keeps later moves from firing the trigger again.
    myCustomer = nullptr;
}

void StationController::Animate(Ref<Customer> customer, const std::string& trigger) {
    if (customer->currentStation() != station) return;
    myCustomer = customer;
    // Looks through the whole order list, not just the current order, so the bool can be true
    // while something else is being served.
    const bool hasService = std::ranges::any_of(customer->Parameters().orderList, [this](const auto& order) {
        return std::ranges::count(services, order.service) > 0;
    });
    // Set before the trigger, so that the transition it starts already sees the new value. An
    // animator without the bool gets the trigger alone.
    if (animator->HasParameter(booleanCustomerHasService))
        animator->SetBool(booleanCustomerHasService, hasService);
    animator->SetTrigger(trigger);
}
