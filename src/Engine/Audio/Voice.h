#pragma once

#include <array>
#include <map>
#include <optional>

#include <AL/al.h>

#include "Engine/Audio/AudioSource.h"

/// The OpenAL side of playing a clip. Private to the device, whose context must outlast all of it.
namespace Engine {

/// A stretch of decoded sound, held by OpenAL.
class SampleBuffer {
public:
    SampleBuffer() { alGenBuffers(1, &id); }
    SampleBuffer(const SampleBuffer&) = delete;
    SampleBuffer& operator=(const SampleBuffer&) = delete;
    ~SampleBuffer() { alDeleteBuffers(1, &id); }

    /// Decodes up to that many frames, going round the end of a loop. False if there were none left.
    bool Decode(SoundFile& file, std::int64_t frames, bool loop);

    ALuint Id() const { return id; }

private:
    ALuint id = 0;
};

/// The short clips that have been played, each decoded once.
using DecodedClips = std::map<AssetPtr<AudioClip>, SampleBuffer>;

/// Makes an audio source heard, from where it stands, until its clip runs out. A long clip is streamed.
class Voice {
public:
    Voice(const AudioSource& source, DecodedClips& decoded);
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;
    ~Voice();

    /// Takes over the source's settings and keeps a stream fed.
    void Follow(const AudioSource& source);

    /// Falls silent over the mixer's next few milliseconds, where stopping dead would click.
    void Mute();

private:
    void Pan(float pan);
    void Muffle(float cutOff);

    /// Queues more of the stream. False if it has no more to give just now.
    bool Feed(bool loop);

    ALuint id = 0;
    ALuint filter = 0;

    std::optional<SoundFile> stream;
    std::array<SampleBuffer, 8> ring;
    std::size_t chunksFed = 0;
};

}  // namespace Engine
