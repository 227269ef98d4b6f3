#pragma once

#include <optional>
#include <vector>

#include "Framework/Core/Singleton.h"
#include "Scripts/Characters/Customer/CustomerConstraint.h"
#include "Scripts/Characters/Customer/CustomerData.h"
#include "Scripts/Projection/AnchorReference.h"

/// Brings the timetable's passengers onto the floor, and knows the ways out. Kinds are drawn from a bag, so
/// that no two in a row are alike.
class CustomerSpawner : public Kvo::Singleton<CustomerSpawner> {
public:
    static void Describe(Schema<CustomerSpawner>& schema);

    /// The world position of the exit that is the longest walk away.
    static Vector3 GetFarthestExitPoint(const Component& actor, bool angry);

    void OnSpawnCustomer(const CustomerParameters& parameters);

    /// Both the point and the parameters may be missing. On a mistake in the kinds, logs it and gives none.
    template <class T>
    Ref<T> InstantiateCustomer(const AnchorPointPtr& point, const CustomerParameters* parameters) {
        return SpawnNextKind(TypeOf<T>(), point, parameters).template As<T>();
    }

    AnchorPointPtr GetRandomSpawnPoint() const;

    /// Leaves the bag alone. Throws if there are no kinds.
    CustomerData& GetRandomCustomerData();
    const AssetPtr<CustomerConstraint>& GetLocationConstraints() const { return locationConstraints; }
    const AnchorReference& SpawnPoints() const { return spawnPoints; }
    const AnchorReference& ExitPoints() const { return exitPoints; }
    const AnchorReference& AngryExitPoints() const { return angryExitPoints; }

    void SanityCheck() override;

    std::vector<Ref<Customer>> activeCustomers;  // those who have arrived, and neither left nor given up

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCustomerExit(Ref<Customer> customer);
    void OnMoodDecreased(Ref<Customer> customer);

    Ref<Customer> SpawnNextKind(const TypeInfo& type, const AnchorPointPtr& point,
                                const CustomerParameters* parameters);
    void RefillPool();
    void LogNoKinds() const;

    std::vector<CustomerData> customers;
    AnchorReference spawnPoints;
    AnchorReference exitPoints;
    AnchorReference angryExitPoints;  // without any, the angry use the others
    AssetPtr<CustomerConstraint> locationConstraints;

    // Indices into `customers`.
    std::vector<std::size_t> customersPool;
    std::optional<std::size_t> lastSpawnedCustomer;
};
