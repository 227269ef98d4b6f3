#pragma once

#include <vector>

#include "Framework/Core/Singleton.h"

class PersistentCustomer;
class PersistentCustomerSpawnStation;
struct CustomerParameters;

/// Gives each of the timetable's requests to some available persistent customer at the right kind of
/// station. If there is nobody, the request is dropped with an empty customerExit, so that the shift can end.
class PersistentCustomerManager : public Kvo::Singleton<PersistentCustomerManager> {
public:
    void RegisterCustomer(Ref<PersistentCustomerSpawnStation> station, Ref<PersistentCustomer> customer);

private:
    struct StationCustomer {
        Ref<PersistentCustomerSpawnStation> SpawnStation;
        Ref<PersistentCustomer> customer;
    };

    void Awake() override;
    void OnDisable() override;
    void OnPersistentCustomerRequest(const CustomerParameters& request);
    void OnLevelFinished() { customers.clear(); }

    std::vector<StationCustomer> customers;
};
