#pragma once

#include <optional>

#include "Scripts/Characters/Customer/States/CustomerState.h"
#include "Scripts/Stations/ResultGame.h"

/// Shows a service in a balloon and waits for the heroine to work at the station; then the customer does
/// its own part of it.
class AskForServiceState : public CustomerState {
public:
    void begin() override;
    void update(float deltaTime) override;

private:
    void OnHeroStartsWorking(Ref<GameButton> button);
    void OnHeroFinishedWorking(Ref<GameButton> button);
    Routine CustomerWorks(bool increaseMoodAfterWork);

    AssetPtr<HeroService> serviceAsked;  // the station's own, which may be an upgraded copy
    bool beingServed = false;            // from a start of work that it accepted to the end of that work
    std::optional<StartGameWithClient> aGame;  // the service's game, once the heroine has started it
};

/// The customer works at the station alone, with its mood frozen.
class SelfTreatmentState : public CustomerState {
public:
    void begin() override;

private:
    Routine Play(TimedAnimation animation);
};

using AskForServiceParam = OrderParam<AskForServiceState>;
using SelfTreatmentParam = OrderParam<SelfTreatmentState>;
