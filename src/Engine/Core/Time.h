#pragma once

#include <cstdint>

namespace Engine {

/// The engine's clocks, in seconds. The runtime advances them; everyone else reads them through Time.
struct Clock {
    static constexpr float fixedStep = 0.02f;
    static constexpr float longestFrame = 0.1f;  // a stall counts as no more than this

    /// Begins a frame that comes `elapsed` real seconds after the last one.
    void Advance(float elapsed);

    /// Begins a fixed step if one is due. Once none is, puts the frame's own delta back and says no.
    bool BeginFixedStep();

    float scale = 1;
    float delta = 0;
    float frameDelta = 0;
    float unscaledDelta = 0;
    double scaled = 0;
    double unscaled = 0;
    double real = 0;
    double fixed = 0;
    std::int64_t frame = 0;
};

namespace Time {

/// Scaled seconds since the last frame; inside a fixed step, the length of the step.
float Delta();
float UnscaledDelta();

/// Scaled seconds from launch to the start of this frame.
double Now();
double UnscaledNow();

/// Like UnscaledNow, but with stalls counted in full. It moves frame by frame, so replays stay exact.
double RealNow();

std::int64_t FrameCount();

/// A new scale takes effect with the next frame. Negative scales count as 0.
float Scale();
void SetScale(float scale);

}  // namespace Time
}  // namespace Engine
