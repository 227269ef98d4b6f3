#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/CharacterBehaviour.h"
#include "Scripts/Characters/Customer/CustomerMood.h"
#include "Scripts/Characters/Customer/CustomerParameters.h"
#include "Scripts/Stations/CheckoutStation.h"

class CustomerMoodUI;
class Luggage;
class Product;
class SimpleInstancedMaterialControl;
class WaitingStation;
struct CustomerOutfit;

/// One passenger, from arrival to exit. Its states do the asking and the waiting; this decides what comes
/// after each, and is what the floor talks to. The spawner adds it to a copy of a kind's template.
class Customer : public CharacterBehaviour {
public:
    using Order = CustomerParameters::Order;

    /// Multiplies the speed of them all.
    static float& speedBonus();

    /// Every enabled one that is not persistent.
    static const std::vector<Ref<Customer>>& customers();

    /// Exchanges the places of two who each ask for the kind of station that the other is at.
    static bool TryToSwapCustomersStations(Customer& first, Customer& second);

    /// A cheat.
    static void ServeEveryone();

    float Speed() const override { return speed * speedBonus(); }

    // Arriving, in the order of the calls.
    void LinkParameters();
    void SetParameters(const CustomerParameters& value);
    void ChangeOutfit(const CustomerOutfit& outfit);
    void OnSpawn();

    const CustomerParameters& Parameters() const { return parameters; }

    /// Throws if it has no orders.
    const Order& currentOrder() const { return parameters.orderList.at(currentOrderIndex); }

    /// Moves on to it. After the last order there is none, and the last stays current.
    const Order* GetNextOrder();

    /// The action for the current order: its service if this is at the right kind of station, or else
    /// getting to one.
    StateParam GetCurrentOrderParam() const;
    static StateParam GetStationParam(const Order& order);

    /// The current order is done: on to the next, or to the checkout.
    virtual void ValidateCurrentOrder();
    virtual void OnMoodDeadWhileAsking();
    void OnActionFinished() override;

    /// The giver has reserved the place already.
    void GiveWaitingStation(Ref<WaitingStation> seat);
    void GiveCheckoutSpot(const std::shared_ptr<CheckoutStation::Spot>& spot);

    /// Does nothing unless it is standing in the checkout line.
    void MoveToNextSpot(const std::shared_ptr<CheckoutStation::Spot>& spot);

    /// Frees its station, if it has one, and has none afterwards.
    void LeaveStation();

    /// Drops whatever it meant to do, and walks to the farthest exit.
    void WalkOut(bool angry);

    /// Starts the mood's drain at the pace of that station's kind.
    void StartWaitingAt(Ref<Station> station);

    bool IsAskingFor(const AssetPtr<Product>& product) const;
    bool IsAskingForStation() const;
    AssetPtr<StationParameters> IsAskingForWhichStation() const;
    bool RequiresHero() const;

    void OnSelected();
    void OnDeselected();
    virtual void OnPointerEnter();
    virtual void OnPointerExit();
    void HighlightBlink();
    virtual void StopHighlightBlink();
    void HighlightFade();
    void StopHighlightFade();
    void StopAllHighlights();

    void CreateStationBalloon(const AssetPtr<StationParameters>& kind);
    void CreateServiceBalloon(const AssetPtr<Service>& service);

    /// Has its service balloon blink.
    void DisplayMistake();

    /// Sets that animator bool and remembers it. No name clears the one remembered.
    void SetCurrentWaitingAnimation(const std::string& name, bool value);

    const AssetPtr<Luggage>& GetLuggage() const { return _luggage; }
    bool LuggageHasBeenSet() const { return _luggageSet; }

    /// Puts it in the right hand. Deciding twice throws, even if the first decision was for none.
    void SetLuggage(AssetPtr<Luggage> luggage);

    /// Snaps the carried luggage to that parent, after so many ends of a frame.
    void ChangeLuggageParent(Ref<Transform> parent, int frameDelay);

    /// Parts with the luggage, if it carries any, and returns it.
    Ref<Transform> DepositLuggage(Ref<Transform> parent);
    void PickupLuggage(Ref<Transform> luggage);

    /// Neither its states nor its mood move on while this is false.
    void SetUpdatable(bool updatable) { notInSimpleGame = updatable; }

    Ref<CustomerMood> mood;
    Ref<CustomerMoodUI> moodUI;
    bool handUp = false;  // it is selected
    Ref<Transform> luggageTransform;

protected:
    Routine Init() override;
    void OnEnable() override;
    void OnDisable() override;
    void Tick() override;

    /// Has the constraints of the highest priority decide what the timetable leaves open.
    virtual void FulfillRequirement();
    virtual void OnEmptyQueueAfterActionFinished();

    /// The part of being enabled that persistent customers share.
    void ConnectToRig();

    int currentOrderIndex = 0;

private:
    void WalkToCheckout(const std::shared_ptr<CheckoutStation::Spot>& spot);
    void Serve();

    void UpdateAnimatorParameters();
    void OnMoodDecreased(Ref<Customer> customer);
    void OnBecomesGolden(Ref<Customer> customer);
    void OnLuggageWeighted(Ref<Customer> customer);
    Routine ChangeLuggageParentLater(Ref<Transform> parent, int frameDelay);

    std::string currentWaitingAnimation;
    CustomerParameters parameters;
    std::vector<Ref<SimpleInstancedMaterialControl>> materialControlers;
    Ref<FigureRenderer> headRenderer;
    Ref<FigureRenderer> bodyRenderer;
    AssetPtr<Luggage> _luggage;
    bool _luggageSet = false;
    bool notInSimpleGame = true;
};
