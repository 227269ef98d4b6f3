/*
 * Passes luggage between passengers and baskets, and picks the basket for a service from data:
 * DespositSettings takes the service of the current order and asks its ServiceDepositList for the
 * container.
 */
#include "Scripts/Stations/Deposit.h"

#include <ranges>

#include "Scripts/Characters/Customer/Customer.h"

ENGINE_REGISTER(Deposit);

void Deposit::Describe(Schema<Deposit>& schema) {
    schema.Field("luggagePosition", &Deposit::luggagePosition);
}

void Deposit::FromCustomer(Customer& customer) {
    luggage = customer.DepositLuggage(luggagePosition);
}

void Deposit::ToCustomer(Customer& customer) {
    // Emptied as it is handed over, so a second call gives nothing.
    if (luggage) customer.PickupLuggage(std::exchange(luggage, nullptr));
}

ENGINE_REGISTER(ServiceDepositList);

void ServiceDepositList::Entry::Describe(Schema<Entry>& schema) {
    schema.Field("service", &Entry::service).Field("container", &Entry::container);
}

void ServiceDepositList::Describe(Schema<ServiceDepositList>& schema) {
    schema.Field("list", &ServiceDepositList::list);
}

Ref<Deposit> ServiceDepositList::ContainerFor(const Service& service) const {
    // Read backwards so that a later entry overrides an earlier one. Services match by name, and a
    // match with an empty container ends the search too.
    for (const Entry& entry : std::views::reverse(list)) {
        if (entry.service && entry.service->Name() == service.Name()) return entry.container;
    }
    return nullptr;
}

ENGINE_REGISTER(DespositSettings);

void DespositSettings::Describe(Schema<DespositSettings>& schema) {
    schema.Field("deposits", &DespositSettings::deposits);
}

Ref<Deposit> DespositSettings::ContainerFor(const Customer& customer) const {
    // With a list set, the current order must have a service, as it is dereferenced.
    return deposits ? deposits->ContainerFor(*customer.currentOrder().service) : nullptr;
}

ENGINE_REGISTER(PickupSettings);

void PickupSettings::Describe(Schema<PickupSettings>& schema) {
    schema.Field("station", &PickupSettings::station)
        .Field("moveDuration", &PickupSettings::moveDuration)
        .Field("curve", &PickupSettings::curve);
}
