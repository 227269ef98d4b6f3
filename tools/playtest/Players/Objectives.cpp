#include "Objectives.h"

#include <algorithm>
#include <ranges>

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
    return tray.GetSize() - tray.CountFullSlots();
}

bool Listed(const std::vector<AssetPtr<Product>>& list, const AssetPtr<Product>& product) {
    return list.empty() || std::ranges::find(list, product) != list.end();
}

/// What several passengers want goes on the tray, as many as it has room for, before any is served: one walk
/// along the bar and one down the aisle. For a chain, since taking anything breaks it, one alone waits for
/// another while its hearts keep. Under a rule against taking one product twice in a row, the same is never
/// fetched twice running.
void ServeSeveralInARow(std::vector<Chore>& chores, bool forAChain,
                        const DontTakeTheSameItemTracker* mixing) {
    const int room = FreeSlots();
    if (room < 2) return;
    std::vector<std::size_t> picked;  // in the order of urgency
    for (std::size_t i = 0; i < chores.size() && std::ssize(picked) < room; ++i) {
        if (!chores[i].handsOver || chores[i].taps.size() < 2) continue;
        if (mixing && !picked.empty() && chores[i].brings == chores[picked.back()].brings &&
            Listed(mixing->itemList, chores[i].brings))
            continue;
        picked.push_back(i);
    }
    if (picked.size() < 2) {
        if (forAChain && picked.size() == 1 && chores[picked[0]].mayWait)
            chores.erase(chores.begin() + picked[0]);
        return;
    }

    Chore all{.urgency = chores[picked[0]].urgency, .handsOver = true};
    for (const std::size_t i : picked)
        all.taps.insert(all.taps.end(), chores[i].taps.begin(), chores[i].taps.end() - 1);
    for (const std::size_t i : picked) all.taps.push_back(chores[i].taps.back());
    for (const std::size_t i : std::views::reverse(picked) | std::views::take(picked.size() - 1))
        chores.erase(chores.begin() + i);
    chores[picked[0]] = std::move(all);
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

void ForTheObjective(std::vector<Chore>& chores, bool playsAhead) {
    // Nothing is thrown away but for one who would otherwise wait for good, and keep the level from ending.
    if (Running<DestroyItemTracker>())
        std::erase_if(chores, [](const Chore& chore) { return chore.throwsAway && chore.mayWait; });
    const auto* light = Running<ItemsLimitTracker>();
    if (light) KeepTheTrayLight(*light, chores);
    const auto* mixing = Running<DontTakeTheSameItemTracker>();
    if (mixing) NeverTheSameTwice(*mixing, chores);
    const auto* stocked = Running<KeepStockedTracker>();
    if (stocked) NeverTheLast(*stocked, chores);
    if (const auto* rule = Running<KeepCoolTracker>()) CatchBreath(*rule, chores);
    // Several on the tray at once save walks, and make a chain; but not where the tray may hold only so many,
    // or a stock must not run out, since those rules weigh one product at a time.
    const auto* walk = Running<DistanceTracker>();
    const bool chains = Running<ComboServiceTracker>() ||
                        (walk && walk->successCondition == DistanceTracker::ConditionType::DontMoveMore);
    if (playsAhead && (chains || (!light && !stocked))) ServeSeveralInARow(chores, chains, mixing);
}

}  // namespace Playtest
