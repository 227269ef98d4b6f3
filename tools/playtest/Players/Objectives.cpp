#include "Objectives.h"

#include <algorithm>

#include "Engine/Scene/Search.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Objectives/CountingTrackers.h"
#include "Scripts/Objectives/DataObjective.h"
#include "Scripts/Objectives/MovementTrackers.h"
#include "Scripts/Objectives/TrayTrackers.h"
#include "Scripts/Products/Inventory.h"
#include "Scripts/Products/ProductButton.h"
#include "Scripts/Products/RestockButton.h"

namespace Playtest {
namespace {

/// The rule of the objective that is running, if it is of that kind.
template <class Tracker>
const Tracker* Running() {
    for (const Ref<DataObjective>& objective : FindObjectsOfType<DataObjective>()) {
        if (objective->IsFinished) continue;
        if (const auto* tracker = dynamic_cast<const Tracker*>(objective->RunningTracker().get()))
            return tracker;
    }
    return nullptr;
}

int FreeSlots() {
    const Inventory& tray = Hero::Instance()->Tray();
    return tray.GetCapacity() - tray.CountFullSlots();
}

/// A chain of services: what two passengers want goes on the tray before either is served, since taking
/// anything breaks the chain. One alone waits for another while its hearts keep.
void ServeTwoInARow(std::vector<Chore>& chores) {
    const auto fetchesFirst = [](const Chore& chore) { return chore.handsOver && chore.taps.size() > 1; };
    const auto first = std::ranges::find_if(chores, fetchesFirst);
    if (first == chores.end() || FreeSlots() < 2) return;
    const auto second = std::find_if(std::next(first), chores.end(), fetchesFirst);
    if (second == chores.end()) {
        if (first->mayWait) chores.erase(first);
        return;
    }

    Chore both{.urgency = first->urgency, .handsOver = true};
    both.taps.assign(first->taps.begin(), first->taps.end() - 1);
    both.taps.insert(both.taps.end(), second->taps.begin(), second->taps.end() - 1);
    both.taps.push_back(first->taps.back());
    both.taps.push_back(second->taps.back());
    chores.erase(second);
    *first = std::move(both);
}

bool Listed(const std::vector<AssetPtr<Product>>& list, const AssetPtr<Product>& product) {
    return list.empty() || std::ranges::find(list, product) != list.end();
}

void DropThoseBringing(std::vector<Chore>& chores, const auto& unwanted) {
    std::erase_if(chores, [&](const Chore& chore) { return chore.brings && unwanted(chore.brings); });
}

/// Nothing more is fetched while the tray, with what is on its way to it, holds as many as it may.
void KeepTheTrayLight(const ItemsLimitTracker& rule, std::vector<Chore>& chores) {
    if (Hero::Instance()->Tray().CountFullSlots() >= rule.max)
        DropThoseBringing(chores, [](const auto&) { return true; });
}

/// Something else is fetched between two of the same: the last one on its way to the tray, or else the
/// last that arrived.
void NeverTheSameTwice(const DontTakeTheSameItemTracker& rule, std::vector<Chore>& chores) {
    AssetPtr<Product> last = rule.LastItemTaken();
    const Inventory& tray = Hero::Instance()->Tray();
    for (int i = 0; i < tray.GetSize(); ++i) {
        if (const auto slot = tray.GetSlotAt(i); !slot->IsEmpty()) last = slot->product();
    }
    if (!last || !Listed(rule.itemList, last)) return;
    DropThoseBringing(chores, [&](const AssetPtr<Product>& product) { return product == last; });
}

/// The last of a stock that must not run out is left alone, and its crate fetched first.
void NeverTheLast(const KeepStockedTracker& rule, std::vector<Chore>& chores) {
    for (const Ref<ProductButton>& button : FindObjectsOfType<ProductButton>()) {
        if (!IsInPlay(button) || !button->hasStock || button->PredictedQuantity() > 1 ||
            !Listed(rule.sources, button->loot.product))
            continue;
        DropThoseBringing(chores,
                          [&](const AssetPtr<Product>& product) { return product == button->loot.product; });
        for (const Ref<RestockButton>& crate : FindObjectsOfType<RestockButton>()) {
            if (IsInPlay(crate) && crate->restock.ContainsItem(button) && !WillWorkOn(*crate))
                chores.insert(chores.begin(), Chore{.taps = {Tapping(crate)}});
        }
    }
}

/// Walking wears her out and standing brings her breath back, so she is sent on only while she has plenty
/// of it, and never far ahead.
void CatchBreath(const KeepCoolTracker& rule, std::vector<Chore>& chores) {
    if (rule.Stamina() >= 0.75f && Hero::Instance()->StateQueueCount() <= 1) return;
    std::erase_if(chores, [](const Chore& chore) { return chore.forHeroine; });
}

}  // namespace

void ForTheObjective(std::vector<Chore>& chores) {
    // Two on the tray at once also save a walk up the aisle.
    const auto* walk = Running<DistanceTracker>();
    if (Running<ComboServiceTracker>() ||
        (walk && walk->successCondition == DistanceTracker::ConditionType::DontMoveMore))
        ServeTwoInARow(chores);
    // Nothing is thrown away but for one who would otherwise wait for good, and keep the level from ending.
    if (Running<DestroyItemTracker>())
        std::erase_if(chores, [](const Chore& chore) { return chore.throwsAway && chore.mayWait; });
    if (const auto* rule = Running<ItemsLimitTracker>()) KeepTheTrayLight(*rule, chores);
    if (const auto* rule = Running<DontTakeTheSameItemTracker>()) NeverTheSameTwice(*rule, chores);
    if (const auto* rule = Running<KeepStockedTracker>()) NeverTheLast(*rule, chores);
    if (const auto* rule = Running<KeepCoolTracker>()) CatchBreath(*rule, chores);
}

}  // namespace Playtest
