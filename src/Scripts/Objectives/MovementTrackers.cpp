/*
 * Turns the heroine's starts and stops into progress over time. Her two movement events start and
 * stop routines that measure distance, standing time or stamina, report a share as they run, and
 * end the objective at their limit. Each tracker holds a single routine handle and stops it before
 * starting another, so no two routines add to the same total. Each ShutDown stops listening first
 * and the routine second, so that no event can start it again.
 */
#include "Scripts/Objectives/MovementTrackers.h"

#include <algorithm>

#include "Scripts/Characters/Hero/Hero.h"
#include "Scripts/Objectives/DataObjective.h"
#include "Scripts/Shift/LevelScheduler.h"

ENGINE_REGISTER(DistanceTracker);
ENGINE_REGISTER(DontMoveTracker);
ENGINE_REGISTER(KeepCoolTracker);

void DistanceTracker::Describe(Schema<DistanceTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>()
        .Field("successCondition", &DistanceTracker::successCondition)
        .Field("distance", &DistanceTracker::distance);
}

void DistanceTracker::InitInternal() {
    totalDistance = 0;
    // Measure divides by distance, so it must not be 0.
    if (distance <= 0) distance = 0.001f;
    hero = Hero::Instance();
    auto events = Listen();
    events->heroStartsMoving.AddListener([this] { StartMeasuring(); });
    events->heroStoppedMoving.AddListener([this] { StopMeasuring(); });
}

void DistanceTracker::ShutDown() {
    StopListening();
    StopMeasuring();
}

void DistanceTracker::StartMeasuring() {
    measuring.Stop();
    // Runs on the heroine and not on the objective, so ShutDown has to stop it explicitly.
    if (hero) measuring = hero->StartRoutine(Measure());
}

void DistanceTracker::StopMeasuring() {
    measuring.Stop();
    measuring = {};
}

Routine DistanceTracker::Measure() {
    Vector3 last = hero->GetTransform().Position();
    while (true) {
        co_await NextFrame();
        const Vector3 now = hero->GetTransform().Position();
        totalDistance += glm::distance(last, now);
        // The distance must be passed, not just met: with a distance of 10, a total of 10 goes on
        // and 10.2 ends it. With DontMoveMore this can only fail the objective.
        if (totalDistance > distance) End(successCondition == ConditionType::MoveAtLeast);
        SetProgress(std::clamp(totalDistance / distance, 0.f, 1.f));
        last = now;
    }
}

void DontMoveTracker::Describe(Schema<DontMoveTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>()
        .Field("timeOut", &DontMoveTracker::timeOut)
        .Field("atTimeOut", &DontMoveTracker::atTimeOut);
}

void DontMoveTracker::InitInternal() {
    {
        auto events = Listen();
        events->heroStartsMoving.AddListener([this] { timer.Stop(); });
        events->heroStoppedMoving.AddListener([this] { RestartTimer(); });
    }
    RestartTimer();
}

void DontMoveTracker::ShutDown() {
    StopListening();
    timer.Stop();
}

void DontMoveTracker::RestartTimer() {
    timer.Stop();
    timer = owner->StartRoutine(Timer());
}

Routine DontMoveTracker::Timer() {
    const float limit = static_cast<float>(timeOut) / 1000;
    float t = 0;
    while (true) {
        // Tested before the division below, so a timeOut of 0 ends at once and never divides by
        // zero.
        if (t >= limit) {
            End(atTimeOut == AtTimeOut::Success);
            co_return;
        }
        // With a limit of 5 and t at 2, this gives 0.4 for Success and 0.6 for Failure.
        SetProgress(atTimeOut == AtTimeOut::Failure ? 1 - t / limit : t / limit);
        co_await NextFixedStep();
        t += LevelScheduler::floatLevelDeltaTime();
    }
}

void KeepCoolTracker::Describe(Schema<KeepCoolTracker>& schema) {
    schema.Inherit<DataObjectiveTracker>()
        .Field("fillTime", &KeepCoolTracker::fillTime)
        .Field("emptyTime", &KeepCoolTracker::emptyTime);
}

void KeepCoolTracker::InitInternal() {
    stamina = 1;
    SetProgress(1);
    fillSpeed = 1000.f / static_cast<float>(fillTime);
    emptySpeed = 1000.f / static_cast<float>(emptyTime);
    {
        auto events = Listen();
        events->heroStartsMoving.AddListener([this] { Start(Drain()); });
        events->heroStoppedMoving.AddListener([this] { Start(Refill()); });
        events->levelFinished.AddListener([this] { End(true); });
    }
    // Stamina is still 1 here, so this routine ends without reporting anything.
    Start(Refill());
}

void KeepCoolTracker::ShutDown() {
    StopListening();
    staminaRoutine.Stop();
}

void KeepCoolTracker::Start(Routine routine) {
    staminaRoutine.Stop();
    staminaRoutine = owner->StartRoutine(std::move(routine));
}

Routine KeepCoolTracker::Refill() {
    float last = LevelScheduler::floatLevelTime();
    while (stamina < 1) {
        co_await EndOfFrame();
        const float now = LevelScheduler::floatLevelTime();
        // Level time is in ms: with a fillTime of 4000 the speed is 0.25 a second, so 500 ms add
        // 0.125, up to a stamina of 1.
        stamina = std::min(1.f, stamina + (now - last) / 1000 * fillSpeed);
        last = now;
        SetProgress(stamina);
    }
}

Routine KeepCoolTracker::Drain() {
    float last = LevelScheduler::floatLevelTime();
    while (true) {
        // Tested at the top of the loop, so the share of 0 is reported before the failure.
        if (stamina <= 0) {
            End(false);
            co_return;
        }
        co_await EndOfFrame();
        const float now = LevelScheduler::floatLevelTime();
        stamina = std::max(0.f, stamina - (now - last) / 1000 * emptySpeed);
        last = now;
        SetProgress(stamina);
    }
}
