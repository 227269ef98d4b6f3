#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Engine/Animation/Animator.h"
#include "Scripts/Events/EventTypes.h"
#include "Scripts/Stations/Deposit.h"
#include "Scripts/Stations/Station.h"

/// A lane for luggage. A passenger who is served at one of its stations puts its luggage in a basket, which
/// goes in, and comes out at a later station to be emptied. The lane itself can't be tapped. Its points go
/// with its settings by index, and come round if there are fewer.
class DepositStation : public Kvo::KvoMono {
public:
    static void Describe(Schema<DepositStation>& schema);

    /// The passenger's basket, if it has one.
    Ref<Deposit> DepositOf(Ref<Customer> customer) const;

private:
    struct DropSettings {
        static void Describe(Schema<DropSettings>& schema);

        Ref<Station> station;
        AssetPtr<DespositSettings> depositSettings;
    };

    struct Dropped {
        Ref<Customer> customer;
        Ref<Deposit> deposit;
    };

    Routine Init() override;
    void OnDestroy() override;

    void OnCustomerStartedWork(const CustomerAndAnimation& work);
    void OnHeroStartedInteraction(Ref<Customer> customer) { TryToDrop(customer, heroDropBasketDelay); }
    void OnCustomerFinishedWork(Ref<Customer> customer);
    void OnCustomerStartedMoving(Ref<Customer> customer);

    /// Whether any drop settings apply, even if the passenger has a basket already.
    bool TryToDrop(Ref<Customer> customer, int delay);
    Routine ShowLater(Ref<Deposit> deposit, int delay);
    void MoveAway(Ref<Customer> customer);

    /// The pickup settings for the current order of a passenger who has a basket.
    std::optional<int> PickupIndexFor(Ref<Customer> customer) const;
    Routine MoveToPickup(Ref<Deposit> deposit, int index);
    void TryPickup(Ref<Customer> customer);
    void RemoveBasket(Ref<Customer> customer);

    std::vector<DropSettings> dropSettings;
    AnchorReference depositPosition;
    AnchorReference unspawnPosition;
    int gotoUnspawnTime = 500;  // ms
    bool hideAfterWork = true;
    int heroDropBasketDelay = 1000;  // level ms from when the heroine begins until the basket shows

    std::vector<AssetPtr<PickupSettings>> pickupSettings;
    AnchorReference respawnPosition;
    AnchorReference pickupPosition;
    bool pickupAtStartOfWork = false;    // or else at its end
    Ref<Animator> moveDespositAnimator;  // optional
    std::string startMovingTrigger = "start";
    std::string stopMovingTrigger = "stop";

    std::vector<Dropped> droppedObjects;
};
