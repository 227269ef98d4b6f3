#pragma once

#include <vector>

#include "Scripts/Characters/Customer/CustomerConstraint.h"

class Luggage;
class Service;

/// Gives a passenger one of its luggages at random, or, if it has others of its kind to choose from, lets
/// one of those decide. A passenger is decided for once: a second decision is a mistake of level design,
/// and throws.
class LuggageConstraint : public CustomerConstraint {
public:
    static void Describe(Schema<LuggageConstraint>& schema);

    void FulFill(Customer& customer) const override;

    bool HasNoConstraint() const { return compositeConstraint.empty(); }
    bool HasNoLuggage() const { return luggages.empty(); }

    std::vector<AssetPtr<Luggage>> luggages;
    std::vector<AssetPtr<LuggageConstraint>> compositeConstraint;  // of which one is drawn
};

/// Lets its luggage constraint decide only for passengers who ask for one of its services; the others get
/// none.
class CanHaveLuggageOnlyIfDemandsServices : public CustomerConstraint {
public:
    static void Describe(Schema<CanHaveLuggageOnlyIfDemandsServices>& schema);

    void FulFill(Customer& customer) const override;

    AssetPtr<LuggageConstraint> luggages;
    std::vector<AssetPtr<Service>> services;
};
