/*
 * Carries an objective from Initialize, through SetProgress calls, to a single End. Initialize
 * swaps the gauge template for a popped window and, if the data asks for it, subscribes to the
 * level's end. SetProgress sends one share to the gauge, the sound, the bus and the designer's
 * calls, in that order. End drops the level-end subscription, stores the result, and only then
 * announces it. IsFinished ties these together: Initialize clears it, End sets it, and a second
 * End is turned away by it.
 */
#include "Scripts/Objectives/BaseObjective.h"

#include <stdexcept>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Extensions/StringExtensions.h"
#include "Framework/PopupManager/PopupManager.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/Objectives/ObjectiveGauge.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;
using Kvo::SFXSingletonPlayer;

void BaseObjective::ProgressEvent::Describe(Schema<ProgressEvent>& schema) {
    schema.Field("name", &ProgressEvent::name)
        .Field("percentage", &ProgressEvent::percentage)
        .Field("OnReachedPercentage", &ProgressEvent::OnReachedPercentage);
}

void BaseObjective::Describe(Schema<BaseObjective>& schema) {
    using Self = BaseObjective;
    schema.Inherit<GameButton>()
        .Field("gauge", &Self::gauge)
        .Field("descriptionSprite", &Self::descriptionSprite)
        .Field("scoreForObjective", &Self::scoreForObjective)
        .Field("successMessage", &Self::successMessage)
        .Field("progressMessage", &Self::progressMessage)
        .Field("scoreForProgress", &Self::scoreForProgress)
        .Field("heartForProgress", &Self::heartForProgress)
        .Field("showEndMessageDelay", &Self::showEndMessageDelay)
        .Field("showProgress", &Self::showProgress)
        .Field("playSoundOnProgress", &Self::playSoundOnProgress)
        .Field("useCustomMessagePosition", &Self::useCustomMessagePosition)
        .Field("reverseGauge", &Self::reverseGauge)
        .Field("atLevelEnd", &Self::atLevelEnd)
        .Field("workAnimation", &Self::workAnimation)
        .Field("customMessagePosition", &Self::customMessagePosition)
        .Field("progressType", &Self::progressType)
        .Field("progressEvents", &Self::progressEvents)
        .Method("ExecuteAtLevelEnd", &Self::ExecuteAtLevelEnd);
}

Routine BaseObjective::Work(Ref<CharacterBehaviour> /*worker*/) {
    co_return;
}

Vector3 BaseObjective::MessagePosition() const {
    return useCustomMessagePosition ? customMessagePosition.WorldPosition() : GetTransform().Position();
}

bool BaseObjective::LevelWasLeft() {
    const Ref<LevelScheduler> scheduler = LevelScheduler::Instance();
    // Having no scheduler counts as not left, so an objective can also start without one.
    return scheduler && scheduler->Stopped();
}

void BaseObjective::Initialize() {
    if (LevelWasLeft()) return;
    IsFinished = false;
    if (gauge) {
        gauge = Kvo::PopupManager::PopWindow(gauge);
        if (gauge) {
            gauge->Init(*this);
            // Set on the gauge directly, so that filling it at the start makes no sound and fires
            // no events.
            if (reverseGauge) gauge->SetProgress(1);
        }
    }
    // End removes this listener under the same condition, so the two must change together.
    if (atLevelEnd != AtLevelEnd::DoNothing)
        GameEventSystem::Events().levelFinished.AddListener(this, &BaseObjective::ExecuteAtLevelEnd, this);
    previousProgress = 0;
}

// Nothing here looks at IsFinished: a counting tracker reports its last share after it has called
// End.
void BaseObjective::SetProgress(float progress) {
    SetGaugeProgess(progress);
    PlaySFXProgress(progress);
    GameEventSystem::Events().objectiveProgress.Invoke(this);
    InvokeProgressEvents(progress);
}

void BaseObjective::SetGaugeProgess(float progress) {
    // Only the picture is reversed: a share of 0.25 shows as 0.75, while the sound and the events
    // still get 0.25.
    if (gauge) gauge->SetProgress(reverseGauge ? 1 - progress : progress);
}

void BaseObjective::PlaySFXProgress(float progress) {
    // A fall back to 0 stays silent, and playSoundOnProgress also switches off the gauge's
    // animation.
    if (progress <= 0 || !playSoundOnProgress) return;
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(tuning.objectiveProgressSFX, tuning.objectiveAMG);
    if (gauge) gauge->PlayProgressAnimation();
}

void BaseObjective::InvokeProgressEvents(float progress) {
    if (progressEvents.empty()) return;
    switch (progressType) {
        case ProgressType::Sequential: return SequencialProgressEvents();
        case ProgressType::Ratio: return RatioProgressEvents(progress);
    }
    throw std::out_of_range(fmt::format("progressType {}", static_cast<int>(progressType)));
}

void BaseObjective::RatioProgressEvents(float progress) {
    // A callback may change the list, so it is walked by index and read afresh each time.
    const float previous = previousProgress;
    for (auto i = std::ssize(progressEvents) - 1; i >= 0; --i) {
        if (i >= std::ssize(progressEvents)) continue;
        const float p = progressEvents[i].percentage;
        // Negative only when p lies strictly between the two shares, in either direction: from
        // 0.25 to 0.75, an event at 0.5 gives 0.25 * -0.25, which is below 0.
        const bool crossed = (p - previous) * (p - progress) < 0;
        const bool landedOn = p == progress && previous != 0;
        if (crossed || landedOn) {
            // A copy, so that a callback which changes the list does not destroy the calls while
            // they run.
            const Callbacks<> calls = progressEvents[i].OnReachedPercentage;
            calls.Invoke();
        }
    }
    previousProgress = progress;
}

void BaseObjective::SequencialProgressEvents() {
    // The list must not be empty here, or this divides by zero; InvokeProgressEvents checks that.
    // With 3 events, an index of 3 wraps to 0.
    curSequencialEvent %= static_cast<int>(progressEvents.size());
    const Callbacks<> calls = progressEvents[curSequencialEvent].OnReachedPercentage;
    // Moved on first, so that a call which sets the progress again fires the next one, not itself.
    ++curSequencialEvent;
    calls.Invoke();
}

void BaseObjective::End(bool success) {
    if (IsFinished) {
        Log::Error("Objective {} is already finished. Don't call End multiple times!", Name());
        return;
    }
    // Otherwise the level's end would call End again on a finished objective and log an error.
    if (atLevelEnd != AtLevelEnd::DoNothing)
        GameEventSystem::Events().levelFinished.RemoveListener(this, &BaseObjective::ExecuteAtLevelEnd);
    // Both flags are set before objectiveEnded is raised, so that its listeners read the final
    // result.
    IsSuccessfull = success;
    IsFinished = true;
    Log::Info("Objective {} {}", Name(),
              success ? Kvo::InColor("success", Color::green) : Kvo::InColor("failure", Color::red));
    const GameParameters& tuning = GameParameters::Get();
    SFXSingletonPlayer::StaticPlay(success ? tuning.objectiveCompletedSFX : tuning.objectiveFailedSFX,
                                   tuning.objectiveAMG);
    GameEventSystem::Events().objectiveEnded.Invoke(this);
    if (gauge) gauge->StartRoutine(gauge->ShowResult(success));
}

void BaseObjective::ExecuteAtLevelEnd() {
    End(atLevelEnd == AtLevelEnd::Succeed);
}

void BaseObjective::OnDisable() {
    GameButton::OnDisable();
    // Also covers an objective that is disabled before End has removed its listener.
    GameEventSystem::UnregisterFromAllEvents(this);
}
