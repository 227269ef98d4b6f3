#pragma once

#include <memory>

#include "Scripts/Animations/TimedAnimation.h"
#include "Scripts/Characters/StateMachine/CharacterState.h"
#include "Scripts/Stations/Station.h"

struct WorkStateParam;

/// The heroine works on a button: workStarting, her animation, workFinished. What comes of the work is up to
/// those who listen. At a station whose passenger is still on the way, she waits first.
class WorkState : public CharacterState {
public:
    void begin() override;
    void update(float deltaTime) override;

protected:
    virtual Routine WaitForEndOfWork();

    std::shared_ptr<const WorkStateParam> myParam;

private:
    /// If she can't, this has her wait or give up the action.
    bool IsAbleToWorkOnButton(GameButton& button);
    Routine DoTheWork();
    bool IsRunning(const StateParam& action) const;

    bool waitForCustomer = false;
};

/// Serves for every kind of button.
struct WorkStateParam : Kvo::Core::ParamForState<WorkState> {
    WorkStateParam(Ref<GameButton> button, TimedAnimation timedAnimation)
        : button(button), timedAnimation(std::move(timedAnimation)) {}

    Ref<GameButton> button;
    TimedAnimation timedAnimation;
};

/// For the passenger that she was sent to, though she serves whoever is there when she begins. Her animation
/// comes from what they ask for then.
struct StationWorkStateParam : WorkStateParam {
    StationWorkStateParam(Ref<Station> station, Ref<Customer> customer)
        : WorkStateParam(station, TimedAnimation()), customer(customer) {}

    /// Whether that is work for the same passenger at the same station.
    bool Equals(const StateParam& other) const;

    Ref<Customer> customer;
};
