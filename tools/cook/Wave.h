#pragma once

#include "Job.h"

namespace Cook {

/// Sound on its way to an Ogg file. A frame is one sample of each channel.
struct Wave {
    static constexpr int rate = 44'100;

    /// Reads bare 32-bit floats.
    static Wave Load(const Path& file, int channels);

    /// Adds another wave of as many channels, from the start.
    void Mix(const Wave& other);
    void MakeMono();

    /// Drops the silence at both ends.
    void Trim();

    /// Ends at that time; what rang on past it is lost.
    void Cut(double seconds);

    /// Ends at that time; what rang on past it is heard over the beginning, as it would be on a repeat.
    void Fold(double seconds);

    /// Brings the loudest stretch of that many seconds to a level in decibels, or as near as its peaks allow.
    void MatchLoudness(double decibels, double stretch);

    float Peak() const;

    /// Writes the sound, and beside it, in `length`, its frames and rate as the game's decoder counts
    /// them, so that the game learns a sound's length without opening it.
    void SaveOgg(const Path& file, const Path& length) const;

    int channels = 1;
    std::vector<float> samples;  // interleaved

private:
    std::size_t SamplesIn(double seconds) const;
    void FadeOut();
};

}  // namespace Cook
