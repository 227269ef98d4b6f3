#include "Objectives.h"

#include <algorithm>

#include "Engine/Scene/Search.h"
#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Objectives/CountingTrackers.h"
#include "Scripts/Objectives/DataObjective.h"
#include "Scripts/Products/Inventory.h"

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

}  // namespace

void ForTheObjective(std::vector<Chore>& chores) {
    if (Running<ComboServiceTracker>()) ServeTwoInARow(chores);
}

}  // namespace Playtest
