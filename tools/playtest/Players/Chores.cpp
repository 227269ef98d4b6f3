#include "Chores.h"

#include <algorithm>
#include <ranges>

#include "Engine/Interface/ScreenSpace.h"
#include "Engine/Scene/Search.h"
#include "Fetching.h"
#include "Hand.h"
#include "Objectives.h"
#include "Scripts/Balloons/Balloon.h"
#include "Scripts/Characters/Character.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Characters/Customer/States/ComingAndGoingStates.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Characters/Hero/HeroCheckoutState.h"
#include "Scripts/Characters/Hero/WorkState.h"
#include "Scripts/GameBar/TrayItemUI.h"
#include "Scripts/Levels/LevelBalancing.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ItemButton.h"
#include "Scripts/Shift/LevelScheduler.h"
#include "Scripts/Stations/CheckoutStation.h"
#include "Scripts/Stations/WaitingRoom.h"

namespace Playtest {
namespace {

// Urgencies: a passenger is sent on before anyone is served, since that costs the heroine nothing and a
// quick send scores; a checkout that is due goes before further service, as its hearts are the score, but
// after serving someone down to the last heart, who would leave while she is at the till. Among those
// served, the least patient go first.
constexpr float sending = 300;
constexpr float checkingOut = 250;
constexpr float serving = 200;

using Points = std::vector<Vector2>;

void AddPointOf(const Ref<Kvo::Pointable>& place, Points& points) {
    if (!place) return;
    if (const std::optional<Vector2> point = Hand::ScreenPointOf(*place)) points.push_back(*point);
}

/// A passenger is picked by its balloon, or else by the seat or station where it stands.
Target Picking(Ref<Customer> customer) {
    return [customer]() -> Points {
        if (!customer || !customer->IsAskingForStation()) return {};
        Points points;
        if (const Ref<Balloon> balloon = customer->GetCharacter()->GetBalloon())
            AddPointOf(balloon->pointable, points);
        if (const Ref<Station> station = customer->currentStation()) AddPointOf(station->pointable, points);
        return points;
    };
}

/// The heroine's queue, the running action first.
template <class Param>
std::vector<std::shared_ptr<const Param>> Queued() {
    std::vector<std::shared_ptr<const Param>> found;
    for (const StateParam& action : Hero::Instance()->StateQueue()) {
        if (auto param = std::dynamic_pointer_cast<const Param>(action)) found.push_back(std::move(param));
    }
    return found;
}

bool WillServe(const Customer& customer, const Station& station) {
    return std::ranges::any_of(Queued<StationWorkStateParam>(), [&](const auto& work) {
        return work->customer == &customer && work->button == &station;
    });
}

/// How many of it she will hand over, of those she has been sent to serve.
int WillHandOver(const AssetPtr<Product>& product) {
    return static_cast<int>(std::ranges::count_if(Queued<StationWorkStateParam>(), [&](const auto& work) {
        return work->customer && ProductRequest::ProductOf(work->customer->currentOrder().service) == product;
    }));
}

/// Those on the tray and those on their way to it.
int OnTheTray(const AssetPtr<Product>& product) {
    const Inventory& tray = Hero::Instance()->Tray();
    int count = 0;
    for (int i = 0; i < tray.GetSize(); ++i) {
        const auto slot = tray.GetSlotAt(i);
        if (!slot->IsEmpty() && slot->product() == product) ++count;
    }
    return count;
}

/// Hearts left, with the one that is draining as a fraction.
float Patience(const Customer& customer) {
    return static_cast<float>(customer.mood->GetNumberOfFullHearts()) + customer.mood->GetCurrentHeart();
}

/// The one with the most upgrades, among those of that kind that are free.
Ref<Station> FreeStationOf(const AssetPtr<StationParameters>& kind) {
    Ref<Station> best;
    for (const Ref<Station>& station : Station::allStations()) {
        if (IsA<WaitingStation>(*station) || IsA<CheckoutStation>(*station)) continue;
        if (station->parameters != kind || !IsInPlay(station) || !station->IsFree() || station->IsOutOfOrder)
            continue;
        if (!best || station->CurrentUpgradeLevel() > best->CurrentUpgradeLevel()) best = station;
    }
    return best;
}

/// Those that are enabled, persistent ones too.
std::vector<Ref<Customer>> Passengers() {
    std::vector<Ref<Customer>> all = FindObjectsOfType<Customer>();
    std::erase_if(all, [](const Ref<Customer>& customer) { return !customer->IsActiveAndEnabled(); });
    return all;
}

/// How many passengers on the floor ask for it, now or once they reach their station.
int Wanted(const AssetPtr<Product>& product) {
    return static_cast<int>(std::ranges::count_if(Passengers(), [&](const Ref<Customer>& customer) {
        // On the way, to a station or out, counts too: it is soon over.
        const bool pending = customer->RequiresHero() || customer->IsAskingForStation() ||
                             customer->GetCurrentStateType() == typeid(CustomerMoveToState);
        return pending && !customer->Parameters().orderList.empty() &&
               ProductRequest::ProductOf(customer->currentOrder().service) == product;
    }));
}

/// A product that nobody asks for is thrown off the tray, by a tap on it, to make room for one that somebody
/// does. Only while the heroine stands idle, since what she carries may be for the work she has in hand.
void AddClearing(const Customer& waiting, float urgency, std::vector<Chore>& chores) {
    if (Hero::Instance()->StateQueueCount() > 0) return;
    for (const Ref<TrayItemUI>& item : FindObjectsOfType<TrayItemUI>()) {
        const std::shared_ptr<InventorySlot>& slot = item->GetSlot();
        if (!slot || !slot->IsFull() || slot->IsPromised() || !item->IsTappable()) continue;
        if (OnTheTray(slot->product()) <= Wanted(slot->product())) continue;
        const Target tappingIt = [item]() -> Points {
            if (!item || !item->IsTappable()) return {};
            return {Engine::ScreenCenter(*item->GetComponent<RectTransform>())};
        };
        // A golden passenger's hearts never drain: it would wait for good.
        return chores.push_back({.taps = {tappingIt},
                                 .urgency = urgency,
                                 .forHeroine = false,
                                 .mayWait = !waiting.mood->IsGolden(),
                                 .throwsAway = true});
    }
}

/// The station of someone who waits for a station and wants the one where this passenger stands, so that
/// the two can swap. Two such passengers would otherwise wait for each other for good.
Ref<Station> SwapFor(const Customer& customer) {
    const Ref<Station> here = customer.currentStation();
    if (!here || IsA<WaitingStation>(*here)) return {};
    for (const Ref<Customer>& other : Passengers()) {
        const Ref<Station> there = other->currentStation();
        if (other.Get() != &customer && there && other->IsAskingForStation() &&
            there->parameters == customer.currentOrder().station &&
            other->currentOrder().station == here->parameters)
            return there;
    }
    return {};
}

/// Whether it stands at a counter that someone else waits for, with none other of its kind free: it goes
/// on first, however patient, or the other is stranded.
bool Blocks(const Customer& customer) {
    const Ref<Station> here = customer.currentStation();
    if (!here || IsA<WaitingStation>(*here) || FreeStationOf(here->parameters)) return false;
    return std::ranges::any_of(Passengers(), [&](const Ref<Customer>& other) {
        return other.Get() != &customer && other->IsAskingForStation() &&
               other->currentOrder().station == here->parameters;
    });
}

void AddSending(const Ref<Customer>& customer, std::vector<Chore>& chores) {
    Ref<Station> station = FreeStationOf(customer->currentOrder().station);
    if (!station) station = SwapFor(*customer);
    if (!station) return;
    constexpr float moreThanAnyPatience = 10;
    chores.push_back(
        {.taps = {Picking(customer), Tapping(station)},
         .urgency = sending - Patience(*customer) + (Blocks(*customer) ? moreThanAnyPatience : 0),
         .forHeroine = false});
}

/// Work for a passenger at its station, with what the order asks her to bring fetched or made first.
void AddServing(const Ref<Customer>& customer, std::vector<Chore>& chores) {
    const Ref<Station> station = customer->currentStation();
    if (!station || IsA<WaitingStation>(*station) || IsA<CheckoutStation>(*station)) return;
    const CustomerParameters::Order& order = customer->currentOrder();
    if (station->parameters != order.station || !station->AccessibleByHero() ||
        station->heroPoints.Count() == 0)
        return;
    // Waiting for her there, or on the way to a station held for it; not done with the order, or leaving.
    const bool coming = station->GetCustomerReservation() == customer &&
                        customer->GetCurrentStateType() == typeid(CustomerMoveToState);
    if (!coming && !(customer->RequiresHero() && station->GetOccupant() == customer)) return;
    if (!std::dynamic_pointer_cast<const HeroService>(order.service)) return;
    // A service's gesture game is drawn once it pops up (Gestures.cpp).
    if (customer->GetCharacter()->work || WillServe(*customer, *station)) return;

    const float patience = Patience(*customer);
    Chore chore{.urgency = (patience < 1 ? checkingOut + 1 : serving) - patience,
                .mayWait = customer->mood->GetState() == CustomerMood::State::BeforeMoodDropping};
    if (const AssetPtr<Product> product = ProductRequest::ProductOf(order.service);
        product && OnTheTray(product) <= WillHandOver(product)) {
        if (!Hero::Instance()->Tray().HasRoomFor(product))
            return AddClearing(*customer, chore.urgency, chores);
        bool ready = false;
        chore.taps = TapsToGet(product, ready);
        if (chore.taps.empty()) return;
        if (!ready) return chores.push_back(std::move(chore));
        chore.brings = product;
    }
    chore.taps.push_back(Tapping(station));
    chore.handsOver = true;
    chores.push_back(std::move(chore));
}

/// Whether anyone else is yet to reach the checkout line: on the floor, or still to come.
bool MoreAreComing() {
    const AssetPtr<LevelBalancing> level = LevelScheduler::RunningLevel();
    const auto* timetable = level ? level->customerOrderList() : nullptr;
    if (timetable && !timetable->empty() && timetable->back().time > LevelScheduler::levelTime()) return true;
    const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    return std::ranges::any_of(Passengers(), [&](const Ref<Customer>& customer) {
        return customer->GetCurrentStateType() != typeid(ExitState) &&
               std::ranges::none_of(checkout->Spots(),
                                    [&](const auto& spot) { return spot->GetOccupant() == customer; });
    });
}

void AddCheckout(std::vector<Chore>& chores) {
    const Ref<CheckoutStation> checkout = CheckoutStation::Instance();
    if (!checkout || !checkout->FirstCustomerIsReadyToCheckout() || !Queued<HeroCheckoutParam>().empty())
        return;
    bool full = true;
    bool draining = false;
    for (const auto& spot : checkout->Spots()) {
        full = full && spot->IsOccupied();
        if (spot->IsOccupied())
            draining =
                draining || spot->GetOccupant()->mood->GetState() != CustomerMood::State::BeforeMoodDropping;
    }
    // Passengers checked out in a row make a combo, the longer the better, so the line waits while its
    // hearts keep and others are on their way.
    if (!full && !draining && MoreAreComing()) return;
    chores.push_back({.taps = {Tapping(checkout)}, .urgency = checkingOut});
}

}  // namespace

Target Tapping(Ref<GameButton> button) {
    return [button]() -> Points {
        Points points;
        // A stock that has run out since the chore was planned, as for another product that goes on the
        // tray first, calls it off.
        if (const auto* item = dynamic_cast<const ItemButton*>(button.Get());
            item && !item->WillBeAvailable())
            return points;
        if (button) AddPointOf(button->pointable, points);
        return points;
    };
}

bool IsInPlay(const Ref<GameButton>& button) {
    return button && button->IsInPlay();
}

bool WillWorkOn(const GameButton& button) {
    return Hero::Instance()->WillWorkOn(button);
}

std::vector<Chore> ChoresOnTheFloor(bool playsAhead) {
    std::vector<Chore> chores;
    if (!Hero::Instance() || !Hero::Instance()->GetInventory()) return chores;
    for (const Ref<Customer>& customer : Passengers()) {
        if (customer->Parameters().orderList.empty()) continue;
        if (customer->IsAskingForStation()) {
            AddSending(customer, chores);
        } else {
            AddServing(customer, chores);
        }
    }
    AddCheckout(chores);
    AddRestocks(chores);
    // At the till she checks out one passenger after another only while nothing else waits for her: once she
    // is sent there, nothing more is given her until the line is done, or she leaves it after the first.
    // Unless someone she is yet to serve is down to the last heart.
    const bool someoneIsLeaving = std::ranges::any_of(Passengers(), [](const Ref<Customer>& customer) {
        return customer->RequiresHero() && Patience(*customer) < 1;
    });
    if (!Queued<HeroCheckoutParam>().empty() && !someoneIsLeaving)
        std::erase_if(chores, [](const Chore& chore) { return chore.forHeroine; });
    std::ranges::stable_sort(chores, std::ranges::greater(), &Chore::urgency);
    ForTheObjective(chores, playsAhead);
    return chores;
}

}  // namespace Playtest
