#pragma once

#include "Framework/Prelude.h"

class Customer;

/// Decides for each passenger something that the timetable leaves open.
class CustomerConstraint : public Asset {
public:
    static void Describe(Schema<CustomerConstraint>& schema) {
        schema.Field("priority", &CustomerConstraint::priority);
    }

    /// Called once the passenger has been given its parameters.
    virtual void FulFill(Customer& customer) const = 0;

    int priority = 0;
};
