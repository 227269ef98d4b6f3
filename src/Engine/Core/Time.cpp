/*
 * Keeps one set of clocks that Advance moves once per frame and the functions in Time read.
 * BeginFixedStep is then called until it returns false, which also restores the delta of the
 * frame.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

#include "Engine/Core/Global.h"

namespace Engine {

void Clock::Advance(float elapsed) {
    ++frame;
    unscaledDelta = std::min(elapsed, longestFrame);
    delta = frameDelta = unscaledDelta * scale;
    scaled += delta;
    unscaled += unscaledDelta;
    real += elapsed;
}

bool Clock::BeginFixedStep() {
    // Time left over carries to later frames: with `scaled` at 0.05, steps end near 0.02 and 0.04,
    // and the third call says no.
    const bool due = fixed + fixedStep <= scaled;
    if (due) fixed += fixedStep;
    delta = due ? fixedStep : frameDelta;
    return due;
}

namespace Time {

float Delta() {
    return Global<Clock>().delta;
}

float UnscaledDelta() {
    return Global<Clock>().unscaledDelta;
}

double Now() {
    return Global<Clock>().scaled;
}

double UnscaledNow() {
    return Global<Clock>().unscaled;
}

double RealNow() {
    return Global<Clock>().real;
}

std::int64_t FrameCount() {
    return Global<Clock>().frame;
}

float Scale() {
    return Global<Clock>().scale;
}

void SetScale(float scale) {
    Global<Clock>().scale = std::max(0.f, scale);
}

}  // namespace Time
}  // namespace Engine
