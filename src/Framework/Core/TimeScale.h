#pragma once

#include <string>

/// Owns the speed of the game clock. Pauses are counted, so that several parties can pause without
/// knowing of each other: the clock runs again, at its old speed, once the last has been undone.
namespace Kvo::TimeScale {

void Pause();
void Play();

/// Sets a speed above 0, even during a pause.
void Force(float scale);
void Set(float t);

/// Forgets all pauses and returns to normal speed.
void Reset();

/// Between StartLerp and EndLerp, Lerp runs the clock at a fraction of the speed it had. Calls out of
/// turn throw, as does starting during a pause.
void StartLerp();
void Lerp(float t);
void EndLerp();

/// No history of changes is kept.
inline constexpr bool hasHistory = false;
inline void AddHistory() {}
inline std::string GetHistory() {
    return {};
}

// Cheats.
void SpeedUpTime();
void SlowDownTime();
void SetTimeScale(float scale);
void PauseTime();
void ResetTime();
void ShowTimeHistory();
std::string ShowTimeScale();

}  // namespace Kvo::TimeScale
