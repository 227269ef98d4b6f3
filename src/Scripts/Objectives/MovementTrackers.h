#pragma once

#include "Scripts/Objectives/DataObjectiveTracker.h"

class Hero;

/// Adds up how far the heroine walks: past `distance` she has walked enough, or too far.
class DistanceTracker : public DataObjectiveTracker {
public:
    enum class ConditionType { DontMoveMore, MoveAtLeast };

    static void Describe(Schema<DistanceTracker>& schema);
    void InitInternal() override;
    void ShutDown() override;
    bool ProgressesSteadily() const override { return true; }

    ConditionType successCondition = ConditionType::DontMoveMore;
    float distance = 0;  // world units

private:
    void StartMeasuring();
    void StopMeasuring();
    Routine Measure();

    RoutineHandle measuring;  // on the heroine, while she walks
    float totalDistance = 0;
    Ref<Hero> hero;
};

/// Times how long the heroine stands still, from 0 again whenever she walks. With `Success` she must
/// stand for `timeOut`; with `Failure` she must never stand that long, and the gauge drains meanwhile.
class DontMoveTracker : public DataObjectiveTracker {
public:
    enum class AtTimeOut { Success, Failure };

    static void Describe(Schema<DontMoveTracker>& schema);
    void InitInternal() override;
    void ShutDown() override;
    bool ProgressesSteadily() const override { return true; }

    int timeOut = 5000;  // level ms
    AtTimeOut atTimeOut = AtTimeOut::Success;

private:
    void RestartTimer();
    Routine Timer();

    RoutineHandle timer;
};

/// The heroine's stamina: it drains while she walks and refills while she stands. It fails when empty,
/// and succeeds when the level finishes.
class KeepCoolTracker : public DataObjectiveTracker {
public:
    static void Describe(Schema<KeepCoolTracker>& schema);
    void InitInternal() override;
    void ShutDown() override;
    bool ProgressesSteadily() const override { return true; }

    float Stamina() const { return stamina; }  // 0 to 1

    int fillTime = 4000;   // level ms, from empty to full
    int emptyTime = 1000;  // level ms, from full to empty

private:
    void Start(Routine routine);
    Routine Refill();
    Routine Drain();

    RoutineHandle staminaRoutine;
    float stamina = 1;
    float fillSpeed = 0;   // per second
    float emptySpeed = 0;  // per second
};
