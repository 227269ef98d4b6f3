#pragma once

#include <string>

#include "Framework/Core/KvoMono.h"

class Customer;

/// A passenger's patience and reward: some full hearts, and after them the current one, which drains while
/// the passenger is kept waiting. Times are level ms. Once it is golden or dead, only Reset changes it.
class CustomerMood : public Kvo::KvoMono {
public:
    enum class State { None, Frozen, BeforeMoodDropping, MoodDropping, Golden, Dead };
    enum class MoodSource { None, Station, Hero, MiniGame, Cheat };

    /// Describes the full hearts, for whoever watches the game from outside.
    static void Describe(Schema<CustomerMood>& schema);

    /// `initialHearts` counts the current heart.
    void InitWithHeartsAndCustomer(int initialHearts, int maximum, Ref<Customer> owner);
    void Reset();

    /// From now on it loses a heart after every `grace` and `drain`.
    void SetStateToBeforeMoodDropping(int grace, int drain);
    void FreezeMood() { SetState(State::Frozen); }
    void SetState(State state);
    void UpdateMood();

    /// Raises moodIncreased before the hearts are added. A drain that is under way goes on.
    void IncreaseMood(MoodSource source, int hearts);
    void RefillCurrentHeart();

    /// Both act only while the current heart is draining.
    void DecreaseMood(MoodSource source, int hearts);
    void SetCurrentHeartValue(float value);

    State GetState() const { return currentState; }
    bool IsDead() const { return currentState == State::Dead; }
    bool IsGolden() const { return currentState == State::Golden; }

    int GetMaxHearts() const { return maxHearts; }
    int GetNumberOfFullHearts() const { return fullHearts; }
    float GetCurrentHeart() const { return currentHeart; }
    float GetCurrentMood() const;

    /// Counts the current heart too, unless it is empty.
    int GetnumberOfFilledHearts() const;

    /// What it pays at the checkout.
    int GetTotalHearts() const { return IsGolden() ? maxHearts + 1 : GetnumberOfFilledHearts(); }

    float GetElapsedTime() const { return static_cast<float>(elapsedTime); }
    float GetMoodDroppingDuration() const { return static_cast<float>(moodDroppingDuration); }
    Ref<Customer> GetCustomer() const;
    std::string ToString() const;

    MoodSource MoodChangeSource = MoodSource::None;  // set only while a change is being announced

private:
    static constexpr int notSet = -1;

    bool IsFinal() const { return IsGolden() || IsDead(); }
    void SetFullHearts(int hearts);
    void Drain();

    State currentState = State::None;
    int maxHearts = 0;
    int fullHearts = 0;
    float currentHeart = 0;  // 0 to 1
    int beforeMoodDroppingDuration = notSet;
    int moodDroppingDuration = notSet;
    int beforeMoodDroppingStartTime = 0;
    int moodDroppingStartTime = 0;
    Ref<Customer> customer;
    int elapsedTime = 0;  // of the current drain
};
