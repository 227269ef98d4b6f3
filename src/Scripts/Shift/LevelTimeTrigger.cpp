/*
 * Turns the data's fixed, random and recurring triggers into routines when startOfShift is raised.
 * OnStartOfShift is the hub: fixed and random triggers get one CallAt routine apiece, while the
 * recurring ones leave their timing to multipleAppearance, whose show event comes back through
 * OnAppearance. The listener is added on enable and dropped on disable.
 */
#include "Scripts/Shift/LevelTimeTrigger.h"

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/CollectionsExtensions.h"
#include "Scripts/Levels/LevelComposition.h"

using Kvo::GameEventSystem;

namespace {

// Takes the calls by value, so the waiting routine holds its own copy. A time of 0 or less is
// called without a wait.
Routine CallAt(int time, Callbacks<> calls) {
    if (time > 0) co_await WaitForLevelTime(time);
    calls.Invoke();
}

}  // namespace

ENGINE_REGISTER(LevelTimeTrigger);

void LevelTimeTrigger::TimeTrigger::Describe(Schema<TimeTrigger>& schema) {
    schema.Field("name", &TimeTrigger::name)
        .Field("timeFromEnding", &TimeTrigger::timeFromEnding)
        .Field("OnReachedLevelTime", &TimeTrigger::OnReachedLevelTime);
}

void LevelTimeTrigger::FixedTimeTrigger::Describe(Schema<FixedTimeTrigger>& schema) {
    schema.Inherit<TimeTrigger>().Field("time", &FixedTimeTrigger::time);
}

void LevelTimeTrigger::RandomTimeTrigger::Describe(Schema<RandomTimeTrigger>& schema) {
    schema.Inherit<TimeTrigger>().Field("from", &RandomTimeTrigger::from).Field("to", &RandomTimeTrigger::to);
}

void LevelTimeTrigger::Describe(Schema<LevelTimeTrigger>& schema) {
    schema.Field("fixedTimeTriggers", &LevelTimeTrigger::fixedTimeTriggers)
        .Field("randomTimeTriggers", &LevelTimeTrigger::randomTimeTriggers)
        .Field("multipleAppearenceEvents", &LevelTimeTrigger::multipleAppearenceEvents)
        .Field("multipleAppearance", &LevelTimeTrigger::multipleAppearance);
}

void LevelTimeTrigger::OnEnable() {
    GameEventSystem::Events().startOfShift.AddListener(this, &LevelTimeTrigger::OnStartOfShift, this);
}

void LevelTimeTrigger::OnDisable() {
    GameEventSystem::UnregisterFromAllEvents(this);
}

void LevelTimeTrigger::OnStartOfShift(const LevelComposition& level) {
    const int duration = level.balancing->serviceDuration;
    const auto schedule = [&](const TimeTrigger& trigger, int time) {
        // Counted from the end, 20000 in a shift of 120000 becomes level time 100000.
        StartRoutine(CallAt(trigger.timeFromEnding ? duration - time : time, trigger.OnReachedLevelTime));
    };
    for (const FixedTimeTrigger& trigger : fixedTimeTriggers) schedule(trigger, trigger.time);
    for (const RandomTimeTrigger& trigger : randomTimeTriggers)
        schedule(trigger, Random().Range(trigger.from, trigger.to));

    // Leaves before Modulo could meet an empty list.
    if (multipleAppearance.Count() <= 0 || multipleAppearenceEvents.empty()) return;
    multipleAppearanceIndex = 0;
    // Listens before Tick starts, so that the first appearance is not missed.
    multipleAppearance.show.AddListener(this, [this] { OnAppearance(); });
    StartRoutine(multipleAppearance.Tick(duration));
}

void LevelTimeTrigger::OnAppearance() {
    // The index itself keeps growing: with 3 events, the first four appearances invoke events 0,
    // 1, 2 and 0 again.
    Kvo::Core::Modulo(multipleAppearenceEvents, multipleAppearanceIndex++).Invoke();
}
