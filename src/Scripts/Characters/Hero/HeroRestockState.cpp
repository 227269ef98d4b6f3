/*
 * Plays the restocking animation and restocks after each duration, repeating for a looping button
 * until nothing is needed or she is called away.
 */
#include "Scripts/Characters/Hero/HeroRestockState.h"

#include "Scripts/Products/RestockButton.h"
#include "Scripts/Shift/WaitForLevelTime.h"

Routine HeroRestockState::WaitForEndOfWork() {
    const Ref<RestockButton> button = myParam->button.As<RestockButton>();
    const TimedAnimation animation = myParam->timedAnimation;
    if (!button->restock.AnyItemNeedsRestocking()) co_return;

    animation.StartPlayOn(Rig());
    do {
        co_await WaitForDurationInLevel(animation.duration);
        button->restock.Execute();
        // The running restock counts as 1 in the queue. Checked after Execute, so a round once
        // waited for still restocks.
        const bool calledAway = button->restock.canBeStopped && _context->StateQueueCount() > 1;
        if (!button->restock.loop || calledAway) break;
    } while (button->restock.AnyItemNeedsRestocking());
    co_await animation.Stop(Rig());
}
