#pragma once

#include <memory>
#include <vector>

namespace Engine {

/// Makes the audio sources heard, through a limiter that keeps the mix from clipping. It only listens to
/// them: nothing in the game depends on it. There is one at a time at most.
class AudioDevice {
public:
    static constexpr int loopbackRate = 44'100;

    enum class Output {
        Speakers,  // if there are none, it warns once and stays silent
        Loopback,  // plays only as far as Render asks
    };

    explicit AudioDevice(Output output = Output::Speakers);
    ~AudioDevice();

    /// Catches up with the sources. Call it after each step of the runtime.
    void Update();

    /// The next frames of a loopback device's mix, left and right in turn.
    std::vector<float> Render(int frames);

private:
    struct Connection;
    std::unique_ptr<Connection> connection;  // none without a device
};

}  // namespace Engine
