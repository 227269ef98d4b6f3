/*
 * Describes the timetable's fields and checks its customers for order and orders.
 */
#include "Scripts/Shift/LevelCustomerList.h"

ENGINE_REGISTER(LevelCustomerList);

void LevelCustomerList::Describe(Schema<LevelCustomerList>& schema) {
    schema.Field("customerList", &LevelCustomerList::customerList)
        .Field("balancingConstraint", &LevelCustomerList::balancingConstraint);
}

void LevelCustomerList::SanityCheck() {
    int previousTime = 0;
    for (const CustomerParameters& customer : customerList) {
        // std::exchange returns the previous time while storing this one, so neighbours are
        // compared: 10, 30, 20, 25 reports only the 20.
        if (customer.time < std::exchange(previousTime, customer.time))
            Engine::Log::Error("{} is listed after a later one", customer.ToString());
        if (customer.orderList.empty()) Engine::Log::Error("{} has nothing to ask for", customer.ToString());
    }
}
