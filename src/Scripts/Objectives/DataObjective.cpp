#include "Scripts/Objectives/DataObjective.h"

#include <stdexcept>

using Kvo::GameEventSystem;

ENGINE_REGISTER(DataObjective);

void DataObjective::Describe(Schema<DataObjective>& schema) {
    schema.Inherit<BaseObjective>()
        .Field("delayBeforeStart", &DataObjective::delayBeforeStart)
        .Field("tracker", &DataObjective::tracker);
}

void DataObjective::SanityCheck() {
    if (!tracker) return Log::Error("{} has no tracker", Name());
    // The progress sound would then play on every frame, and pile up faster than each one ends.
    if (tracker->ProgressesSteadily() && playSoundOnProgress)
        Log::Error("{} moves its gauge on every frame, so it needs playSoundOnProgress: false", Name());
}

void DataObjective::OnEnable() {
    GameButton::OnEnable();
    auto events = GameEventSystem::Context(this);
    events->startOfShift.AddListener(this, &DataObjective::OnStartOfShift);
}

void DataObjective::OnDisable() {
    if (running) running->ShutDown();
    BaseObjective::OnDisable();
}

void DataObjective::OnStartOfShift() {
    if (tracker && delayBeforeStart > 0) {
        StartRoutine(InitializeAfterDelay());
    } else {
        Initialize();
    }
}

Routine DataObjective::InitializeAfterDelay() {
    co_await WaitForSeconds(static_cast<float>(delayBeforeStart) / 1000);
    Initialize();
}

void DataObjective::Initialize() {
    if (!tracker) throw std::runtime_error(fmt::format("{} has no tracker to start", Name()));
    BaseObjective::Initialize();
    // Its gauge is still the template then, which the tracker's progress would change.
    if (LevelWasLeft()) return;
    // The asset is shared and outlives the level; its run-time state belongs to this objective alone.
    if (!running) running = CopyAsset(*tracker);
    running->owner = this;
    running->InitInternal();
}
