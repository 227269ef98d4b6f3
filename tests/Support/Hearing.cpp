/*
 * Writes test tones with known frequencies and amplitude, records the mix block by block, and
 * measures the recording. Samples are interleaved, left then right, and the measurements rely on
 * that order.
 */
#include "Support/Hearing.h"

#include <complex>
#include <numbers>

#include <sndfile.h>

namespace Engine {
namespace {

constexpr int rate = AudioDevice::loopbackRate;

double Phase(float hertz, std::size_t frame) {
    return 2 * std::numbers::pi * hertz * static_cast<double>(frame) / rate;
}

}  // namespace

float Recording::Level(float hertz, Ear ear) const {
    const std::size_t frames = samples.size() / 2;
    std::complex<double> sum;
    for (std::size_t i = 0; i < frames; ++i)
        sum += std::polar(1.0, Phase(hertz, i)) * double{samples[2 * i + (ear == Ear::Right)]};
    return static_cast<float>(2 * std::abs(sum) / static_cast<double>(frames));
}

float Recording::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

float Recording::SteepestStep() const {
    float step = 0;
    // Two samples back is the previous one of the same ear; the direct neighbour belongs to the
    // other.
    for (std::size_t i = 2; i < samples.size(); ++i)
        step = std::max(step, std::abs(samples[i] - samples[i - 2]));
    return step;
}

void HearingTest::WriteTones(const std::string& path, std::initializer_list<float> hertz, float seconds,
                             int channels) {
    // Whole frames only, so a remainder of the division is dropped. Each tone starts again at
    // phase zero.
    const std::size_t framesEach = std::lround(seconds * rate) / hertz.size();
    std::vector<float> samples;
    for (const float tone : hertz) {
        for (std::size_t i = 0; i < framesEach; ++i)
            samples.insert(samples.end(), channels,
                           toneAmplitude * static_cast<float>(std::sin(Phase(tone, i))));
    }

    // Uncompressed in spite of its name, so that what is heard can be measured exactly.
    Write(path + ".ogg", "");
    // The empty Write has created the folder, which sf_open would not do.
    SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_WAV | SF_FORMAT_FLOAT};
    SNDFILE* file = sf_open((scratch / "data" / (path + ".ogg")).c_str(), SFM_WRITE, &format);
    // Counts single samples, not frames, so the channels are already included.
    sf_write_float(file, samples.data(), std::ssize(samples));
    sf_close(file);
}

Recording Ears::Listen(float seconds, float frameSeconds, const std::function<void()>& step) {
    Recording heard;
    for (long frame = std::lround(seconds / frameSeconds); frame > 0; --frame) {
        // Each block is rendered before the game steps, so a sound started by a step is heard from
        // the next block on.
        device.Update();
        const std::vector<float> samples = device.Render(static_cast<int>(std::lround(rate * frameSeconds)));
        heard.samples.insert(heard.samples.end(), samples.begin(), samples.end());
        step();
    }
    return heard;
}

}  // namespace Engine
