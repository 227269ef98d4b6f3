#pragma once

#include <vector>

#include "Framework/Core/KvoMono.h"
#include "Scripts/Characters/Customer/CustomerConstraint.h"
#include "Scripts/Characters/Customer/CustomerParameters.h"

/// A level's timetable. Passengers are released in the order written, so one that is listed after a later
/// one waits for it.
class LevelCustomerList : public Kvo::KvoMono {
public:
    static void Describe(Schema<LevelCustomerList>& schema);

    void SanityCheck() override;

    std::vector<CustomerParameters> customerList;
    AssetPtr<CustomerConstraint> balancingConstraint;
};
