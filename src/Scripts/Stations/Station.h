#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Scripts/Stations/GameButton.h"
#include "Scripts/Stations/StationParameters.h"

class Customer;

/// A place where one passenger at a time is served. It goes from free to reserved to occupied and back as
/// the passenger tells it to, and never moves anyone itself.
class Station : public GameButton {
public:
    static void Describe(Schema<Station>& schema);

    /// The enabled stations, in the order they were enabled.
    static const std::vector<Ref<Station>>& allStations();

    /// Appends those of that kind, the last enabled first.
    static void GetMatchingStations(const AssetPtr<StationParameters>& kind, std::vector<Ref<Station>>& list);

    /// The most upgraded one that is free, or if none is, the most upgraded. Throws if there is none at all.
    static Ref<Station> GetBestAvailableStationWithParameters(const AssetPtr<StationParameters>& kind);

    virtual Ref<Customer> GetOccupant() const { return occupant; }
    virtual Ref<Customer> GetCustomerReservation() const { return customerReservation; }
    virtual bool IsOccupied() const { return static_cast<bool>(occupant); }
    virtual bool IsReserved() const { return static_cast<bool>(customerReservation); }
    virtual bool IsFree() const { return !IsReserved() && !IsOccupied(); }
    virtual void ReserveStation(Ref<Customer> customer) { customerReservation = customer; }
    virtual void FreeStation() { occupant = customerReservation = nullptr; }

    /// Ignores anyone but the passenger that it is reserved for.
    virtual void CustomerHasArrived(Ref<Customer> customer);

    virtual bool CanHostSimpleGames() const { return true; }
    virtual bool AccessibleByHero() const { return accessibleByHero; }

    /// Throws if the station has no points for that kind of character.
    AnchorPointPtr GetNearestCharacterPoint(CharacterBehaviour& character) override;
    AnchorPointPtr GetSimpleGamePoint() const { return simpleGamePoint.First(); }
    AssetPtr<Sprite> GetBallonSprite() const { return parameters ? parameters->balloonSprite : nullptr; }

    /// The first of that name; none if there is none.
    AssetPtr<Service> GetServiceByName(std::string_view name) const;

    /// This station's own version of what that passenger asks for now, which an upgrade may have made
    /// quicker; none if it is no order for the heroine to serve here.
    AssetPtr<HeroService> HeroServiceFor(const Customer& customer) const;

    /// The heroine's work for that passenger; none if their order is not hers to serve here.
    StateParam CreateStateParam(Ref<Customer> customer);

    /// Throws: the work depends on the passenger.
    std::vector<StateParam> CreateStateParams() override;
    bool CanHeroWorkOnButton(Hero& hero) override;

    /// Only concerns a station that offers one of the services.
    void SetIsOutOfOrder(bool broken, const std::vector<AssetPtr<Service>>& services);

    /// From then on the station has a copy of its kind to itself.
    void ApplyUpgradeLevel(int level) override;

    void OnClicked() override;
    void OnPointerEnter() override;
    void OnPointerExit() override;
    void ErrorBlink() override;
    void SanityCheck() override;

    AnchorReference customerPoints;
    AnchorReference simpleGamePoint;       // gestures of a game take its points in turn
    Ref<Transform> luggagePoint;           // the parent of luggage that is put down
    std::string customerWaitingAnimation;  // a bool of the passenger's animator
    AssetPtr<StationParameters> parameters;
    bool IsOutOfOrder = false;

protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Logs an error if there are none.
    void CheckCustomerPoints() const;

private:
    bool OccupantAsksForStation() const;

    Ref<Customer> occupant;
    Ref<Customer> customerReservation;  // who is on the way
    bool accessibleByHero = true;
};
