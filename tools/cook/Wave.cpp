/*
 * Shapes raw sound and writes it as Ogg. The operations change one interleaved vector in place and
 * measure time in whole frames, so that the channels don't change places. Mix, MakeMono and Fold
 * simply add, so samples may go beyond 1 until MatchLoudness scales them. It therefore belongs
 * after them and before SaveOgg.
 */
#include "Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <sndfile.h>

namespace Cook {
namespace {

constexpr float silence = 0.002f;     // of the peak
constexpr double highestPeak = 0.8;   // leaves room for the encoder's overshoot
constexpr double fadeSeconds = 0.01;  // long enough not to click

}  // namespace

Wave Wave::Load(const Path& file, int channels) {
    const std::string bytes = ReadFile(file);
    // The division drops any bytes at the end that don't fill a float.
    Wave wave{channels, std::vector<float>(bytes.size() / sizeof(float))};
    std::memcpy(wave.samples.data(), bytes.data(), wave.samples.size() * sizeof(float));
    return wave;
}

void Wave::Mix(const Wave& other) {
    samples.resize(std::max(samples.size(), other.samples.size()));
    for (std::size_t i = 0; i < other.samples.size(); ++i) samples[i] += other.samples[i];
}

void Wave::MakeMono() {
    std::vector<float> mono(samples.size() / channels);
    // Channels are summed, not averaged: 0.7 and 0.7 make 1.4.
    for (std::size_t i = 0; i < samples.size(); ++i) mono[i / channels] += samples[i];
    *this = {1, std::move(mono)};
}

void Wave::Trim() {
    const auto audible = [threshold = silence * Peak()](float sample) {
        return std::abs(sample) > threshold;
    };
    // base() of a reverse iterator points just past the sample found. Both ends are rounded down
    // to a whole frame: with two channels, a start at sample 7 becomes 6. A silent wave comes out
    // empty.
    const auto end = std::find_if(samples.rbegin(), samples.rend(), audible).base() - samples.begin();
    samples.resize(end / channels * channels);
    const auto start = std::ranges::find_if(samples, audible) - samples.begin();
    samples.erase(samples.begin(), samples.begin() + start / channels * channels);
    FadeOut();
}

void Wave::Cut(double seconds) {
    // A wave that ends sooner is filled up with zeros.
    samples.resize(SamplesIn(seconds));
    FadeOut();
}

void Wave::Fold(double seconds) {
    const std::size_t length = SamplesIn(seconds);
    // With a length of 4, samples 4 and 8 both land on 0, so even a tail longer than the loop is
    // kept. The length must be at least a frame, or the remainder divides by zero. There is no
    // fade, as the end runs on into the start.
    for (std::size_t i = length; i < samples.size(); ++i) samples[i % length] += samples[i];
    samples.resize(length);
}

void Wave::MatchLoudness(double decibels, double stretch) {
    // The ear makes little of the bass, so that is left out of the measure.
    constexpr float bassRate = 0.02f;  // about 140 Hz
    std::vector<float> bass(channels);
    // Running sums give any stretch by one subtraction: squares 1, 4, 9 give 0, 1, 5, 14, and the
    // last two hold 14 - 1 = 13.
    std::vector<double> energy{0};  // up to each sample
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // bass trails the signal of its own channel, a fiftieth of the gap per sample; heard is
        // what it hasn't caught up with.
        const double heard = samples[i] - bass[i % channels];
        bass[i % channels] += bassRate * static_cast<float>(heard);
        energy.push_back(energy.back() + heard * heard);
    }

    const std::size_t window = SamplesIn(stretch);
    double loudest = 0;
    for (std::size_t end = 0; end < energy.size(); ++end)
        loudest = std::max(loudest, energy[end] - energy[end - std::min(end, window)]);
    // The divisor is the full window even if the sound is shorter, so such a sound counts as
    // quieter.
    const double level = std::sqrt(loudest / static_cast<double>(window));
    // At level 0.05 and peak 0.5, -20 dB asks for 0.1 / 0.05 = 2 but the peak allows 0.8 / 0.5 =
    // 1.6, so 1.6 is used. A silent wave would divide by zero.
    const double gain = std::min(std::pow(10, decibels / 20) / level, highestPeak / Peak());
    for (float& sample : samples) sample *= static_cast<float>(gain);
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

void Wave::SaveOgg(const Path& file, const Path& length) const {
    SF_INFO format{.samplerate = rate, .channels = channels, .format = SF_FORMAT_OGG | SF_FORMAT_VORBIS};
    std::unique_ptr<SNDFILE, decltype(&sf_close)> ogg(sf_open(file.c_str(), SFM_WRITE, &format), sf_close);

    // In pieces, since the encoder takes room on the stack for all that it is given at once.
    for (std::size_t at = 0; at < samples.size(); at += SamplesIn(0.1)) {
        const auto count = static_cast<sf_count_t>(std::min(SamplesIn(0.1), samples.size() - at));
        if (!ogg || sf_write_float(ogg.get(), &samples[at], count) != count)
            throw std::runtime_error("can't write " + file.string());
    }
    // Closing writes out what the encoder still holds, so it must come before the file is read
    // back.
    ogg.reset();

    SF_INFO saved{};
    const std::unique_ptr<SNDFILE, decltype(&sf_close)> reading(sf_open(file.c_str(), SFM_READ, &saved),
                                                                sf_close);
    if (!reading) throw std::runtime_error("can't read back " + file.string());
    WriteFile(length, std::to_string(saved.frames) + " " + std::to_string(saved.samplerate) + "\n");
}

std::size_t Wave::SamplesIn(double seconds) const {
    // Rounded before the channels are multiplied in, which keeps frames whole: 0.1 s of stereo is
    // 4410 * 2 = 8820.
    return std::lround(seconds * rate) * channels;
}

void Wave::FadeOut() {
    // At most half of the sound fades, however short it is. The last sample is multiplied by 0.
    const std::size_t length = std::min(SamplesIn(fadeSeconds), samples.size() / 2);
    for (std::size_t i = 0; i < length; ++i)
        samples[samples.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(length);
}

}  // namespace Cook
