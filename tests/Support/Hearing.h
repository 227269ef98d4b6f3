#pragma once

#include <functional>
#include <initializer_list>
#include <vector>

#include "Engine/Audio/AudioDevice.h"
#include "Support/EngineTest.h"

namespace Engine {

/// A stretch of the mix.
struct Recording {
    enum class Ear { Left, Right };

    /// The amplitude of one frequency.
    float Level(float hertz, Ear ear = Ear::Left) const;
    float Peak() const;

    /// The greatest step from one sample to the next, which gives a click away.
    float SteepestStep() const;

    std::vector<float> samples;  // left and right in turn
};

/// A loopback device, for a test of any kind to hear the mix with.
class Ears {
public:
    /// Records while `step` runs the game a frame at a time, each `frameSeconds` long, for that long.
    Recording Listen(float seconds, float frameSeconds, const std::function<void()>& step);

private:
    AudioDevice device{AudioDevice::Output::Loopback};
};

/// An engine whose mix can be listened to.
class HearingTest : public EngineTest {
protected:
    static constexpr float toneAmplitude = 0.25f;

    /// What a mono tone at full volume comes to in each ear, when it is not panned.
    static constexpr float centredLevel = toneAmplitude * 0.6f;

    using EngineTest::EngineTest;

    /// Writes a clip of sine tones, one after the other, that share its length equally.
    void WriteTones(const std::string& path, std::initializer_list<float> hertz, float seconds,
                    int channels = 1);

    /// Runs the game for that long.
    Recording Listen(float seconds) {
        return ears.Listen(seconds, frameTime, [this] { Step(); });
    }

private:
    Ears ears;
};

}  // namespace Engine
