#pragma once

#include <memory>
#include <vector>

#include "Scripts/Stations/Station.h"

/// Where passengers line up once they have had all their orders. It keeps the line: who stands on which
/// spot, who moves up, and who gets the next free one. As a station it always counts as free.
class CheckoutStation : public Station {
public:
    /// One place in the line.
    struct Spot {
        bool IsOccupied() const { return static_cast<bool>(occupant); }
        bool IsReserved() const { return static_cast<bool>(customerReservation); }
        bool IsFree() const { return !IsOccupied() && !IsReserved(); }
        Ref<Customer> GetOccupant() const { return occupant; }
        Ref<Customer> GetCustomerReservation() const { return customerReservation; }

        void ReserveSpot(Ref<Customer> customer) { customerReservation = customer; }
        void CustomerHasArrived();
        void FreeSpot() { occupant = customerReservation = nullptr; }

        AnchorPointPtr AnchorPoint;
        std::shared_ptr<Spot> nextSpot;  // one place ahead; none at the front
        Ref<Transform> luggagePoint;
        Ref<Customer> occupant;
        Ref<Customer> customerReservation;
    };

    static void Describe(Schema<CheckoutStation>& schema);

    /// The level's checkout: the first to wake.
    static Ref<CheckoutStation> Instance();

    int SpotCount() const { return static_cast<int>(customerSpots.size()); }
    const std::vector<std::shared_ptr<Spot>>& Spots() const { return customerSpots; }

    /// Where the line ends; none if that is beyond the last spot. A gap further ahead is never given.
    std::shared_ptr<Spot> GetFirstFreeSpot() const;

    /// Whoever stands on the front spot.
    Ref<Customer> GetFirstCustomerInQueue() const;
    bool FirstCustomerIsReadyToCheckout() const { return static_cast<bool>(GetFirstCustomerInQueue()); }
    bool ACustomerIsWaitingToCheckout() const;

    /// The queue of those for whom there is no spot.
    void AddCustomerToQueue(Ref<Customer> customer);
    void RemoveCustomerFromQueue(Ref<Customer> customer) { std::erase(customerQueue, customer); }

    /// Closes up the line, and lets one passenger of the queue join it.
    void OnCustomerMoves(Ref<Customer> customer);

    // The pointable of each spot calls these.
    void OnPointerEnterCustomerPoint(int spot);
    void OnPointerExitCustomerPoint(int spot);
    void OnPointerClickCustomerPoint(int spot);

    bool HasCustomBonusMessagePoint() const { return useCustomBonusMessagePoint; }

    /// A passenger is given the spot that it has reserved; without one, this throws.
    AnchorPointPtr GetNearestCharacterPoint(CharacterBehaviour& character) override;
    void CustomerHasArrived(Ref<Customer> customer) override;
    bool CanHeroWorkOnButton(Hero&) override { return FirstCustomerIsReadyToCheckout(); }
    bool CanHostSimpleGames() const override { return false; }
    bool AccessibleByHero() const override { return true; }
    void ErrorBlink() override {}

    // With these it never has an occupant or a reservation of its own.
    void ReserveStation(Ref<Customer>) override {}
    void FreeStation() override {}

    TimedAnimation heroCheckoutAnimation;
    bool heroCheckoutWithRightHand = false;
    AnchorReference checkoutComboMessagesPoint{1};

private:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

    void BuildLine();
    void BindPointable(Kvo::Pointable& hitbox, int spot);
    void PlayCheckoutSFX();
    void MoveCustomers();
    std::shared_ptr<Spot> SpotReservedBy(Ref<Customer> customer) const;

    bool useCustomBonusMessagePoint = false;
    std::vector<Ref<Transform>> luggagePoints;  // by spot, like the next
    std::vector<Ref<Kvo::Pointable>> spotPointables;
    AssetPtr<Kvo::SFX> onCustomerCheckoutSFX;
    std::vector<std::shared_ptr<Spot>> customerSpots;  // from the front; never changes once started
    std::vector<Ref<Customer>> customerQueue;
};
