/*
 * Follows baskets from drop to pickup, driven by customer and hero events. TryToDrop makes a
 * basket at a drop station and records it in droppedObjects, where DepositOf finds it for the
 * later steps. MoveAway sends it off when work ends, MoveToPickup brings it back once the
 * passenger sets off for a pickup station, and RemoveBasket returns the luggage and destroys it.
 */
#include "Scripts/Stations/DepositStation.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Shift/WaitForLevelTime.h"

using Kvo::GameEventSystem;

namespace {

Vector3 PositionFor(const AnchorReference& points, int index) {
    // The index wraps round, so a few points can serve many settings: with 2 points, index 3 gets
    // the second.
    const AnchorPointPtr point = points.Modulo(index);
    if (!point) throw EmptyRefError();
    return point->WorldPosition();
}

}  // namespace

ENGINE_REGISTER(DepositStation);

void DepositStation::DropSettings::Describe(Schema<DropSettings>& schema) {
    schema.Field("station", &DropSettings::station).Field("depositSettings", &DropSettings::depositSettings);
}

void DepositStation::Describe(Schema<DepositStation>& schema) {
    using Self = DepositStation;
    schema.Field("depositPosition", &Self::depositPosition)
        .Field("unspawnPosition", &Self::unspawnPosition)
        .Field("gotoUnspawnTime", &Self::gotoUnspawnTime)
        .Field("hideAfterWork", &Self::hideAfterWork)
        .Field("dropSettings", &Self::dropSettings)
        .Field("respawnPosition", &Self::respawnPosition)
        .Field("moveDespositAnimator", &Self::moveDespositAnimator)
        .Field("startMovingTrigger", &Self::startMovingTrigger)
        .Field("stopMovingTrigger", &Self::stopMovingTrigger)
        .Field("pickupPosition", &Self::pickupPosition)
        .Field("pickupAtStartOfWork", &Self::pickupAtStartOfWork)
        .Field("pickupSettings", &Self::pickupSettings)
        .Field("heroDropBasketDelay", &Self::heroDropBasketDelay);
}

Ref<Deposit> DepositStation::DepositOf(Ref<Customer> customer) const {
    const auto found = std::ranges::find(droppedObjects, customer, &Dropped::customer);
    // A null customer finds nothing, even if the reference in some entry has become empty.
    return customer && found != droppedObjects.end() ? found->deposit : nullptr;
}

Routine DepositStation::Init() {
    auto events = GameEventSystem::Context(this);
    events->customerStartedWork.AddListener(this, &DepositStation::OnCustomerStartedWork);
    events->heroStartedCustomerInteraction.AddListener(this, &DepositStation::OnHeroStartedInteraction);
    events->customerFinishedWork.AddListener(this, &DepositStation::OnCustomerFinishedWork);
    events->customerStartedMoving.AddListener(this, &DepositStation::OnCustomerStartedMoving);
    events->customerExit.AddListener(this, &DepositStation::RemoveBasket);
    // Makes this a coroutine, though it waits for nothing.
    co_return;
}

void DepositStation::OnDestroy() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void DepositStation::OnCustomerStartedWork(const CustomerAndAnimation& work) {
    // TryToDrop is also true for a basket that was there already, so work that belongs to a drop
    // does not lead on to a pickup.
    if (!TryToDrop(work.customer, 0) && pickupAtStartOfWork) TryPickup(work.customer);
}

void DepositStation::OnCustomerFinishedWork(Ref<Customer> customer) {
    // Comes before the pickup, which would erase the basket's entry and leave MoveAway nothing to
    // find.
    MoveAway(customer);
    if (!pickupAtStartOfWork) TryPickup(customer);
}

void DepositStation::OnCustomerStartedMoving(Ref<Customer> customer) {
    if (const std::optional<int> index = PickupIndexFor(customer))
        StartRoutine(MoveToPickup(DepositOf(customer), *index));
}

bool DepositStation::TryToDrop(Ref<Customer> customer, int delay) {
    for (int index = 0; index < std::ssize(dropSettings); ++index) {
        const DropSettings& drop = dropSettings[index];
        if (drop.station != customer->currentStation() || !drop.depositSettings) continue;
        const Ref<Deposit> container = drop.depositSettings->ContainerFor(*customer);
        if (!container) continue;
        // One basket per passenger: a second event at the same station reports success without
        // making another.
        if (DepositOf(customer)) return true;

        const Ref<Deposit> deposit = Instantiate(*container, GetTransform());
        deposit->GetTransform().SetPosition(PositionFor(depositPosition, index));
        deposit->FromCustomer(*customer);
        // Lets MoveAway choose the matching point: a basket made for setting 2 is placed by index
        // 2 now and leaves by index 2 later.
        deposit->index = index;
        droppedObjects.push_back({customer, deposit});
        if (delay > 0) StartRoutine(ShowLater(deposit, delay));
        return true;
    }
    return false;
}

Routine DepositStation::ShowLater(Ref<Deposit> deposit, int delay) {
    deposit->Show(false);
    co_await WaitForDurationInLevel(delay);
    // The basket may have been destroyed during the wait.
    if (deposit) deposit->Show(true);
}

void DepositStation::MoveAway(Ref<Customer> customer) {
    const Ref<Deposit> deposit = DepositOf(customer);
    if (!deposit || std::ranges::count(dropSettings, customer->currentStation(), &DropSettings::station) == 0)
        return;

    // Holds copies, because the tween runs it after this call has returned.
    const auto arrive = [deposit, show = !hideAfterWork] { deposit->Show(show); };
    // Without a place to go or a time to take, the basket stays where it is and is shown or hidden
    // at once.
    if (unspawnPosition.Count() == 0 || gotoUnspawnTime <= 0) return arrive();
    // 1500 ms become 1.5 s. The tween is kept so that MoveToPickup can stop it.
    deposit->leaving = Tweens::Move(deposit->GetTransform(), PositionFor(unspawnPosition, deposit->index),
                                    static_cast<float>(gotoUnspawnTime) / 1000)
                           .OnComplete(arrive);
}

std::optional<int> DepositStation::PickupIndexFor(Ref<Customer> customer) const {
    // An index therefore also promises that the passenger has a basket, which MoveToPickup relies
    // on.
    if (!DepositOf(customer)) return {};
    for (int index = 0; index < std::ssize(pickupSettings); ++index) {
        // Compares the station of the order, so a match is possible before the passenger gets
        // there. The first matching setting wins.
        if (pickupSettings[index]->station == customer->currentOrder().station) return index;
    }
    return {};
}

Routine DepositStation::MoveToPickup(Ref<Deposit> deposit, int index) {
    const AssetPtr<PickupSettings> settings = pickupSettings[index];
    // Both points are looked up first, so a missing one throws before the basket or the animator
    // is touched.
    const Vector3 start = PositionFor(respawnPosition, index);
    const Vector3 end = PositionFor(pickupPosition, index);
    const float duration = static_cast<float>(settings->moveDuration) / 1000;

    deposit->leaving.Kill();  // or it would hide the basket of a passenger who moves on at once
    deposit->Show(true);
    if (moveDespositAnimator) moveDespositAnimator->SetTrigger(startMovingTrigger);
    // The basket is tested again after each frame, as RemoveBasket can destroy it on its way. With
    // 1000 ms and frames of 0.25 s, t takes 0.25, 0.5 and 0.75, and the last line of the routine
    // sets the end; a duration of 0 goes straight there.
    for (float t = Time::Delta(); deposit && t < duration; t += Time::Delta()) {
        const float share = settings->curve.IsEmpty() ? t / duration : settings->curve.Evaluate(t / duration);
        // A curve that overshoots is held to the ends of the path.
        deposit->GetTransform().SetPosition(glm::mix(start, end, std::clamp(share, 0.f, 1.f)));
        co_await NextFrame();
    }
    // Also sent if the basket is gone, so that the animator is still told to stop.
    if (moveDespositAnimator) moveDespositAnimator->SetTrigger(stopMovingTrigger);
    if (deposit) deposit->GetTransform().SetPosition(end);
}

void DepositStation::TryPickup(Ref<Customer> customer) {
    if (PickupIndexFor(customer)) RemoveBasket(customer);
}

void DepositStation::RemoveBasket(Ref<Customer> customer) {
    const Ref<Deposit> deposit = DepositOf(customer);
    // customerExit also brings passengers who have no basket.
    if (!deposit) return;
    // Luggage first, basket last. The local reference keeps the basket in reach after its entry is
    // erased.
    deposit->ToCustomer(*customer);
    std::erase_if(droppedObjects, [&](const Dropped& dropped) { return dropped.customer == customer; });
    deposit->Destroy();
}
