#pragma once

#include "Scripts/Characters/Hero/WorkState.h"

/// The heroine restocks: once, or in a loop for as long as stock is missing.
class HeroRestockState : public WorkState {
    Routine WaitForEndOfWork() override;
};

/// Its button is a RestockButton.
struct HeroRestockStateParam : WorkStateParam {
    HeroRestockStateParam(Ref<GameButton> button, TimedAnimation timedAnimation)
        : WorkStateParam(button, std::move(timedAnimation)) {
        stateType = typeid(HeroRestockState);
    }
};
