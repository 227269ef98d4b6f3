/*
 * Decides which luggage a passenger gets, if any. Constraints can nest: one may pass the decision
 * to another drawn from its list, or first test the passenger's orders. Whatever the route, it
 * ends in a single SetLuggage call, where null means no luggage.
 */
#include "Scripts/Luggage/LuggageConstraint.h"

#include <algorithm>
#include <stdexcept>

#include "Framework/Extensions/CollectionsExtensions.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/Stations/Service.h"

ENGINE_REGISTER(LuggageConstraint);

void LuggageConstraint::Describe(Schema<LuggageConstraint>& schema) {
    schema.Inherit<CustomerConstraint>()
        .Field("luggages", &LuggageConstraint::luggages)
        .Field("compositeConstraint", &LuggageConstraint::compositeConstraint);
}

void LuggageConstraint::FulFill(Customer& customer) const {
    // The drawn constraint below runs this same check on the same passenger, so nothing may be set
    // before the decision is passed on.
    if (customer.LuggageHasBeenSet())
        throw std::logic_error("customer " + customer.Name() + " already has been set a luggage");
    // Nested constraints take precedence: when there are any, this constraint's own `luggages` are
    // ignored. An empty slot that is drawn means no luggage.
    if (!HasNoConstraint()) {
        const AssetPtr<LuggageConstraint>& drawn = Kvo::Core::GetElementAtRandomIndex(compositeConstraint);
        return drawn ? drawn->FulFill(customer) : customer.SetLuggage(nullptr);
    }
    customer.SetLuggage(HasNoLuggage() ? nullptr : Kvo::Core::GetElementAtRandomIndex(luggages));
}

ENGINE_REGISTER(CanHaveLuggageOnlyIfDemandsServices);

void CanHaveLuggageOnlyIfDemandsServices::Describe(Schema<CanHaveLuggageOnlyIfDemandsServices>& schema) {
    schema.Inherit<CustomerConstraint>()
        .Field("luggages", &CanHaveLuggageOnlyIfDemandsServices::luggages)
        .Field("services", &CanHaveLuggageOnlyIfDemandsServices::services);
}

void CanHaveLuggageOnlyIfDemandsServices::FulFill(Customer& customer) const {
    // One matching order is enough. Services are matched by name rather than by pointer, and empty
    // entries on either side are skipped before their names are read.
    const bool demands = std::ranges::any_of(customer.Parameters().orderList, [this](const auto& order) {
        return order.service && std::ranges::any_of(services, [&](const AssetPtr<Service>& service) {
                   return service && service->Name() == order.service->Name();
               });
    });
    if (demands && luggages) return luggages->FulFill(customer);
    customer.SetLuggage(nullptr);
}
