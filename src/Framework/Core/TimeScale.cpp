/*
 * Changes the clock's speed for pauses, lerps and cheats, all through Set. Pausing and lerping
 * share one saved speed: the first Pause or StartLerp stores it, and the last Play or EndLerp
 * brings it back. Force and the speed cheats set the clock directly and leave the saved speed
 * alone, so a later restore overrides them.
 */
#include "Framework/Core/TimeScale.h"

#include <algorithm>
#include <stdexcept>

#include "Framework/Cheats/CheatFunction.h"
#include "Framework/Cheats/CheatMessages.h"
#include "Framework/Extensions/StringExtensions.h"

namespace Kvo::TimeScale {
namespace {

struct State {
    int pauseCount = 0;
    // 0 means that nothing has been saved; OrNormal turns it into 1 on restoring.
    float previousTimeScale = 0;
    bool lerpStarted = false;
};

float OrNormal(float scale) {
    // A stopped clock is never saved or restored as such, since undoing the last pause would then
    // leave the game standing still.
    return scale > 0 ? scale : 1;
}

void SaveScale() {
    Global<State>().previousTimeScale = OrNormal(Time::Scale());
}

void RestoreScale() {
    Set(OrNormal(Global<State>().previousTimeScale));
}

}  // namespace

void Pause() {
    // Only the first pause saves the speed. A second would find the clock at 0 and replace a saved
    // 2 with 1.
    if (Global<State>().pauseCount++ > 0) return;
    SaveScale();
    Set(0);
}

void Play() {
    int& pauseCount = Global<State>().pauseCount;
    // A Play without a Pause is ignored, so the count can't go below 0 and swallow a later Pause.
    // After two Pauses, the first Play only lowers the count to 1.
    if (pauseCount > 0 && --pauseCount == 0) RestoreScale();
}

void Force(float scale) {
    if (scale <= 0) throw std::invalid_argument("scale should not be forced to 0, use Pause ");
    Set(scale);
}

void Set(float t) {
    Time::SetScale(t);
}

void Reset() {
    Global<State>().pauseCount = 0;
    Global<State>().previousTimeScale = 1;
    Set(1);
}

void StartLerp() {
    State& state = Global<State>();
    if (state.lerpStarted) throw std::logic_error("Already lerping ");
    // A pause already holds the saved speed, which SaveScale would overwrite.
    if (state.pauseCount != 0) throw std::logic_error("Can't lerp in pause ");
    state.lerpStarted = true;
    SaveScale();
}

void Lerp(float t) {
    if (!Global<State>().lerpStarted) throw std::logic_error("Lerp not started ");
    // The fraction is of the saved speed, not the current one, so calls don't add up: with 2
    // saved, 0.25 gives 0.5 however often it is called.
    Set(std::clamp(t, 0.f, 1.f) * Global<State>().previousTimeScale);
}

void EndLerp() {
    if (!std::exchange(Global<State>().lerpStarted, false)) throw std::logic_error("Wasn't Lerping! ");
    RestoreScale();
}

KVO_CHEAT(TimeScale, SpeedUpTime, .category = CheatCategory::Time);
void SpeedUpTime() {
    // Steps are whole from 1 upwards and tenths below it: 1 goes to 2, but 0.5 to 0.6.
    Set(Time::Scale() + (Time::Scale() >= 1 ? 1 : 0.1f));
    CheatMessages::Append(ShowTimeScale());
}

KVO_CHEAT(TimeScale, SlowDownTime, .category = CheatCategory::Time);
void SlowDownTime() {
    // At exactly 1 the step is already a tenth, giving 0.9; a whole step would stop the clock.
    if (Time::Scale() > 0.1f) Set(Time::Scale() - (Time::Scale() > 1 ? 1 : 0.1f));
    CheatMessages::Append(ShowTimeScale());
}

KVO_CHEAT(TimeScale, SetTimeScale, .category = CheatCategory::Time, .autoClose = true,
          .CustomMenuDisplay = ShowTimeScale);
void SetTimeScale(float scale) {
    Set(std::max(scale, 0.1f));
}

KVO_CHEAT(TimeScale, PauseTime, .category = CheatCategory::Time);
void PauseTime() {
    // This counts like any other pause, so it takes a Play or a Reset to undo it.
    Pause();
    CheatMessages::Append(ShowTimeScale());
}

KVO_CHEAT(TimeScale, ResetTime, .category = CheatCategory::Time);
void ResetTime() {
    Reset();
    CheatMessages::Append(ShowTimeScale());
}

KVO_CHEAT(TimeScale, ShowTimeHistory, .category = CheatCategory::Time, .autoClose = true);
void ShowTimeHistory() {
    CheatMessages::Append(GetHistory());
}

std::string ShowTimeScale() {
    return InRed(fmt::format("SetTimeScale(x{:.1f})", Time::Scale()));
}

}  // namespace Kvo::TimeScale
