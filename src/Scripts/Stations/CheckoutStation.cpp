/*
 * Keeps the checkout line as a row of spots built in Start, front first, with a queue for
 * passengers who have no spot yet. A spot goes from free to reserved when it is given to someone,
 * and to occupied on arrival. Three customer events lead to OnCustomerMoves, which stops
 * highlights, closes gaps and then gives the place at the end to the head of the queue. Pointer
 * events on a spot reach its occupant as highlights, or the station as a click.
 */
#include "Scripts/Stations/CheckoutStation.h"

#include <algorithm>
#include <stdexcept>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"

using Kvo::GameEventSystem;

namespace {

struct LevelCheckout {
    Ref<CheckoutStation> instance;
};

}  // namespace

void CheckoutStation::Spot::CustomerHasArrived() {
    // The reservation turns into the occupancy in one step. The spot must be reserved, since the
    // new occupant is used right away.
    occupant = std::exchange(customerReservation, nullptr);
    occupant->ChangeLuggageParent(luggagePoint, 0);
}

ENGINE_REGISTER(CheckoutStation);

void CheckoutStation::Describe(Schema<CheckoutStation>& schema) {
    using Self = CheckoutStation;
    schema.Inherit<Station>()
        .Field("heroCheckoutAnimation", &Self::heroCheckoutAnimation)
        .Field("heroCheckoutWithRightHand", &Self::heroCheckoutWithRightHand)
        .Field("useCustomBonusMessagePoint", &Self::useCustomBonusMessagePoint)
        .Field("checkoutComboMessagesPoint", &Self::checkoutComboMessagesPoint)
        .Field("luggagePoints", &Self::luggagePoints)
        .Field("onCustomerCheckoutSFX", &Self::onCustomerCheckoutSFX)
        .Field("spotPointables", &Self::spotPointables);
}

Ref<CheckoutStation> CheckoutStation::Instance() {
    return Global<LevelCheckout>().instance;
}

std::shared_ptr<CheckoutStation::Spot> CheckoutStation::GetFirstFreeSpot() const {
    std::shared_ptr<Spot> found;
    // Walks from the back and stops at the first taken spot: of 5 spots with 0 and 2 taken, it
    // passes 4 and 3, stops at 2 and returns 3. If the last spot is taken, or there are no spots,
    // the result is none.
    for (int i = SpotCount() - 1; i >= 0 && customerSpots[i]->IsFree(); --i) found = customerSpots[i];
    return found;
}

Ref<Customer> CheckoutStation::GetFirstCustomerInQueue() const {
    return customerSpots.empty() ? nullptr : customerSpots.front()->occupant;
}

bool CheckoutStation::ACustomerIsWaitingToCheckout() const {
    // A passenger still walking to a reserved spot counts as waiting too.
    return !std::ranges::all_of(customerSpots, &Spot::IsFree);
}

void CheckoutStation::AddCustomerToQueue(Ref<Customer> customer) {
    // Adding someone twice keeps the first place in the queue.
    if (std::ranges::count(customerQueue, customer) == 0) customerQueue.push_back(customer);
}

void CheckoutStation::OnCustomerMoves(Ref<Customer> /*customer*/) {
    for (int i = 0; i < SpotCount() - 1; ++i) {
        const Spot& spot = *customerSpots[i];
        if (spot.occupant) {
            spot.occupant->StopHighlightBlink();
        } else if (spot.customerReservation) {
            spot.customerReservation->StopAllHighlights();
        }
    }
    // Those in line move up before the queue is served, so the free spot is looked up afterwards.
    MoveCustomers();

    RemoveCustomerFromQueue(nullptr);  // whoever was destroyed while waiting
    const std::shared_ptr<Spot> spot = GetFirstFreeSpot();
    if (!spot || customerQueue.empty()) return;
    const Ref<Customer> next = customerQueue.front();
    RemoveCustomerFromQueue(next);
    // Reserved first, because GetNearestCharacterPoint finds the passenger's place by the
    // reservation and throws without one.
    spot->ReserveSpot(next);
    next->GiveCheckoutSpot(spot);
}

void CheckoutStation::OnPointerEnterCustomerPoint(int spot) {
    if (const Ref<Customer> customer = customerSpots.at(spot)->occupant) customer->HighlightFade();
}

void CheckoutStation::OnPointerExitCustomerPoint(int spot) {
    if (const Ref<Customer> customer = customerSpots.at(spot)->occupant) customer->StopHighlightFade();
}

void CheckoutStation::OnPointerClickCustomerPoint(int spot) {
    // Any occupied spot works as a click on the station; one that is merely reserved does not.
    if (customerSpots.at(spot)->IsOccupied()) OnClicked();
}

AnchorPointPtr CheckoutStation::GetNearestCharacterPoint(CharacterBehaviour& character) {
    const Ref<Customer> customer = dynamic_cast<Customer*>(&character);
    if (!customer) return Station::GetNearestCharacterPoint(character);
    // Finds a place between reservation and arrival. Once the passenger is the occupant the
    // reservation is gone, and asking again would throw.
    if (const std::shared_ptr<Spot> spot = SpotReservedBy(customer)) return spot->AnchorPoint;
    throw std::logic_error("A Customer arrived at the Checkout Station without having a Spot.");
}

void CheckoutStation::CustomerHasArrived(Ref<Customer> customer) {
    customer->SetCurrentStation(this);
    if (const std::shared_ptr<Spot> spot = SpotReservedBy(customer)) spot->CustomerHasArrived();
}

void CheckoutStation::Awake() {
    if (!Instance()) {
        Global<LevelCheckout>().instance = this;
    } else if (!Character::IsCinePlaying()) {
        Engine::Log::Warning("Multiple Instances of CheckoutStation!");
    }
}

void CheckoutStation::Start() {
    // The spots must exist before the listeners are added, as OnCustomerMoves walks them.
    BuildLine();
    {
        // The block ends the registering scope before Station::Start runs.
        auto events = GameEventSystem::Context(this);
        events->customerCheckout.AddListener(this, &CheckoutStation::PlayCheckoutSFX);
        events->customerCheckout.AddListener(this, &CheckoutStation::OnCustomerMoves);
        events->customerLeavesCheckout.AddListener(this, &CheckoutStation::OnCustomerMoves);
        events->customerMovesToNextCheckoutPoint.AddListener(this, &CheckoutStation::OnCustomerMoves);
    }
    Station::Start();
}

void CheckoutStation::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void CheckoutStation::BuildLine() {
    if (customerPoints.Count() == 0) Engine::Log::Error("CheckoutStation has no customerPoints defined!");
    for (int i = 0; i < customerPoints.Count(); ++i) {
        const auto spot = std::make_shared<Spot>();
        spot->AnchorPoint = customerPoints[i];
        // The new spot is not in the list yet, so its back is the spot one place ahead.
        if (i > 0) spot->nextSpot = customerSpots.back();
        // This list and the next may be shorter than customerPoints: with 4 points and 3
        // pointables, spot 3 takes no pointer events.
        if (i < std::ssize(luggagePoints)) spot->luggagePoint = luggagePoints[i];
        if (i < std::ssize(spotPointables)) BindPointable(*spotPointables[i], i);
        customerSpots.push_back(spot);
    }
}

void CheckoutStation::BindPointable(Kvo::Pointable& hitbox, int spot) {
    hitbox.OnPointerEnter.AddListener(this, [this, spot] { OnPointerEnterCustomerPoint(spot); });
    hitbox.OnPointerExit.AddListener(this, [this, spot] { OnPointerExitCustomerPoint(spot); });
    hitbox.OnPointerClicked.AddListener(this, [this, spot] { OnPointerClickCustomerPoint(spot); });
}

void CheckoutStation::PlayCheckoutSFX() {
    Kvo::SFXSingletonPlayer::StaticPlay(onCustomerCheckoutSFX, audioMixerGroup);
}

void CheckoutStation::MoveCustomers() {
    // The last spot has nobody behind it, so it is left out. Without spots the signed count gives
    // -1 and the loop does not run.
    for (int i = 0; i < SpotCount() - 1; ++i) {
        const std::shared_ptr<Spot>& spot = customerSpots[i];
        if (!spot->IsFree()) {
            (spot->occupant ? spot->occupant : spot->customerReservation)->StopAllHighlights();
            continue;
        }
        // Nobody overtakes a passenger who is still on the way.
        const auto behind =
            std::ranges::find_if_not(customerSpots.begin() + i, customerSpots.end(), &Spot::IsFree);
        // Ends the whole pass: with 0 free, 1 reserved, 2 free and 3 occupied, the passenger on 3
        // stays there until a later call.
        if (behind == customerSpots.end() || !(*behind)->IsOccupied()) return;
        (*behind)->occupant->MoveToNextSpot(spot);
    }
}

std::shared_ptr<CheckoutStation::Spot> CheckoutStation::SpotReservedBy(Ref<Customer> customer) const {
    // The customer must not be null, or the first spot without a reservation would match.
    const auto found = std::ranges::find(customerSpots, customer, &Spot::customerReservation);
    return found == customerSpots.end() ? nullptr : *found;
}
