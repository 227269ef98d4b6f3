#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>

struct sf_private_tag;  // what libsndfile calls an open file

namespace Engine {

/// Decodes a sound file piece by piece. A frame is one sample of each channel.
class SoundFile {
public:
    /// Throws a ContentError unless the file holds a mono or stereo sound.
    explicit SoundFile(const std::filesystem::path& path);

    int Channels() const { return channels; }
    int SampleRate() const { return sampleRate; }
    std::int64_t Frames() const { return frames; }

    void Seek(std::int64_t frame);

    /// Fills `samples` with whole, interleaved frames and returns how many samples that made: fewer than
    /// were asked for at the end of the file.
    std::size_t Read(std::span<float> samples);

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> file;
    int channels = 0;
    int sampleRate = 0;
    std::int64_t frames = 0;
};

}  // namespace Engine
