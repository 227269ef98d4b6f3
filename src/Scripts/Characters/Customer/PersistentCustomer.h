#pragma once

#include "Scripts/Characters/Customer/Customer.h"

class PersistentCustomerSpawnStation;

/// Someone who keeps a place of their own all shift, and is given one visit's orders after another. Each
/// visit ends at that place, without the heroine's checkout, and with exactly one customerExit.
class PersistentCustomer : public Customer {
public:
    /// Call it once SpawnStation is set.
    void OnSpawn();
    void MakeAvailable();
    bool IsAvailable() const;

    /// Whether it is available, asking for a service or paying.
    bool IsOnStation() const;

    /// Begins a visit.
    void SetOrderList(const CustomerParameters& visit);
    void ValidateCurrentOrder() override;
    void OnMoodDeadWhileAsking() override;
    void OnAllHeartsCheckedOut();

    /// Ends the visit.
    void ResetHeartsAndMakeAvailable();

    void OnPointerEnter() override;
    void OnPointerExit() override;

    Vector3 PersistentPosition() const { return persistentPosition; }

    /// Also puts it there.
    void SetPersistentPosition(Vector3 position);
    void BackToPersistentPosition() { GetTransform().SetPosition(persistentPosition); }

    /// Faces the way its place does, and waits as people do there.
    void SettleAtHome();

    /// Takes its place again after it has been away.
    void Relink();

    Ref<PersistentCustomerSpawnStation> SpawnStation;

private:
    void OnEnable() override;
    void FulfillRequirement() override {}
    void OnEmptyQueueAfterActionFinished() override;

    bool IsAway() const;
    void WalkHome();

    Vector3 persistentPosition;
};
