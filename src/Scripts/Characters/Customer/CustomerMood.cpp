/*
 * Runs a passenger's patience as a small state machine on level time. A grace period leads to a
 * drain of the current heart; when the drain ends, a full heart is used up and the grace starts
 * again, or the mood dies if none is left. Gained hearts can instead fill the bar and make it
 * golden. UpdateMood has to be called repeatedly to drive this, and changes are announced through
 * game events.
 */
#include "Scripts/Characters/Customer/CustomerMood.h"

#include <algorithm>

#include "Framework/EventSystem/GameEventSystem.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Shift/LevelScheduler.h"

using Kvo::GameEventSystem;

ENGINE_REGISTER(CustomerMood);

void CustomerMood::Describe(Schema<CustomerMood>& schema) {
    schema.Field("fullHearts", &CustomerMood::fullHearts);
}

void CustomerMood::InitWithHeartsAndCustomer(int initialHearts, int maximum, Ref<Customer> owner) {
    customer = owner;
    // The maximum is set before the hearts, since SetFullHearts clamps to it. Starting with 3 of 5
    // gives 2 full hearts and a current one at 1, which together count as 3 filled.
    maxHearts = std::max(1, maximum);
    SetFullHearts(initialHearts - 1);
    currentHeart = 1;
    FreezeMood();
}

void CustomerMood::Reset() {
    customer = nullptr;
    // Written directly, because SetState refuses to leave golden or dead.
    currentState = State::None;
    elapsedTime = maxHearts = fullHearts = 0;
    currentHeart = 0;
}

void CustomerMood::SetStateToBeforeMoodDropping(int grace, int drain) {
    if (IsFinal()) return;
    beforeMoodDroppingDuration = grace;
    moodDroppingDuration = drain;
    elapsedTime = 0;
    SetState(State::BeforeMoodDropping);
}

void CustomerMood::SetState(State state) {
    if (IsFinal()) return;
    currentState = state;
    if (state == State::BeforeMoodDropping) beforeMoodDroppingStartTime = LevelScheduler::levelTime();
    if (state == State::MoodDropping) moodDroppingStartTime = LevelScheduler::levelTime();
    // Freezing forgets both durations, so a frozen mood is set going again through
    // SetStateToBeforeMoodDropping, which supplies new ones.
    if (state == State::Frozen || IsFinal()) beforeMoodDroppingDuration = moodDroppingDuration = notSet;
    if (IsGolden()) GameEventSystem::Events().customerBecomesGolden.Invoke(GetCustomer());
}

// A duration may be the largest int, so nothing is ever added to one.
void CustomerMood::UpdateMood() {
    if (currentState == State::MoodDropping) {
        Drain();
    } else if (currentState == State::BeforeMoodDropping &&
               LevelScheduler::levelTime() - beforeMoodDroppingStartTime >= beforeMoodDroppingDuration) {
        SetState(State::MoodDropping);
    }
}

void CustomerMood::Drain() {
    elapsedTime = LevelScheduler::levelTime() - moodDroppingStartTime;
    // The check avoids dividing by zero. With a drain of 4000, an elapsed time of 1000 leaves the
    // current heart at 0.75.
    if (moodDroppingDuration > 0) SetCurrentHeartValue(1 - GetElapsedTime() / GetMoodDroppingDuration());
    if (elapsedTime < moodDroppingDuration) return;

    if (fullHearts > 0) {
        // DecreaseMood acts only in MoodDropping, so it must come before the change of state. The
        // durations are kept, and the next round therefore has the same grace and drain.
        DecreaseMood(MoodSource::None, 1);
        SetState(State::BeforeMoodDropping);
    } else {
        currentHeart = 0;
        // The state changes before the event, so that listeners see a dead mood and can tell this
        // from the loss of an ordinary heart.
        SetState(State::Dead);
        GameEventSystem::Events().moodDecreased.Invoke(GetCustomer());
    }
}

void CustomerMood::IncreaseMood(MoodSource source, int hearts) {
    if (hearts <= 0 || IsFinal()) return;
    MoodChangeSource = source;
    if (fullHearts < maxHearts) GameEventSystem::Events().moodIncreased.Invoke(GetCustomer());
    MoodChangeSource = MoodSource::None;

    SetFullHearts(fullHearts + hearts);
    // A full bar has no current heart. With a maximum of 5 and 3 full hearts, gaining 2 gives 5
    // and turns the mood golden; gaining 1 gives 4 and a refilled current heart.
    currentHeart = fullHearts == maxHearts ? 0 : 1;
    if (fullHearts == maxHearts) SetState(State::Golden);
}

void CustomerMood::DecreaseMood(MoodSource source, int hearts) {
    if (hearts <= 0 || currentState != State::MoodDropping) return;
    SetFullHearts(fullHearts - hearts);
    currentHeart = 1;
    MoodChangeSource = source;
    GameEventSystem::Events().moodDecreased.Invoke(GetCustomer());
    MoodChangeSource = MoodSource::None;
}

void CustomerMood::SetCurrentHeartValue(float value) {
    if (currentState == State::MoodDropping) currentHeart = std::clamp(value, 0.f, 1.f);
}

void CustomerMood::RefillCurrentHeart() {
    if (!IsFinal()) currentHeart = 1;
}

float CustomerMood::GetCurrentMood() const {
    // Two full hearts and a half-drained one give 2.5.
    return static_cast<float>(fullHearts) + (fullHearts == maxHearts ? 0 : currentHeart);
}

int CustomerMood::GetnumberOfFilledHearts() const {
    return fullHearts < maxHearts && currentHeart > 0 ? fullHearts + 1 : fullHearts;
}

Ref<Customer> CustomerMood::GetCustomer() const {
    return customer ? customer : GetComponent<Customer>();
}

std::string CustomerMood::ToString() const {
    if (IsFinal()) return std::string(EnumName(currentState));
    return fmt::format("{:.2f}/{}", GetCurrentMood(), maxHearts);
}

void CustomerMood::SetFullHearts(int hearts) {
    fullHearts = std::clamp(hearts, 0, maxHearts);
}
