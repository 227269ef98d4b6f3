#include "Engine/Audio/Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

namespace Engine {
namespace {

constexpr float longestDecoded = 3;  // seconds; anything longer is streamed
constexpr int chunksPerSecond = 4;   // so that a full ring outlasts a stall of nearly two seconds
constexpr float speakerAngle = std::numbers::pi_v<float> / 6;
constexpr float greatestGain = 10;
constexpr float filterReference = 5000;  // hertz

ALint Query(ALuint source, ALenum property) {
    ALint value = 0;
    alGetSourcei(source, property, &value);
    return value;
}

}  // namespace

bool SampleBuffer::Decode(SoundFile& file, std::int64_t frames, bool loop) {
    std::vector<float> samples(frames * file.Channels());
    std::size_t count = file.Read(samples);
    if (loop && count < samples.size()) {
        file.Seek(0);
        count += file.Read(std::span(samples).subspan(count));
    }
    if (count == 0) return false;
    alBufferData(id, file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32, samples.data(),
                 static_cast<ALsizei>(count * sizeof(float)), file.SampleRate());
    return true;
}

Voice::Voice(const AudioSource& source, DecodedClips& decoded) {
    alGenSources(1, &id);
    alGenFilters(1, &filter);
    alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    alSourcef(id, AL_MAX_GAIN, greatestGain);

    // The file was whole when the clip was loaded. If it no longer is, this voice stays silent.
    SkipOnError([&] {
        const AssetPtr<AudioClip>& clip = source.Clip();
        if (clip->Length() > longestDecoded) {
            stream = clip->Open();
            stream->Seek(std::llround(static_cast<double>(source.Position()) * stream->SampleRate()));
            return;
        }
        if (!decoded.contains(clip)) {
            SoundFile file = clip->Open();
            decoded[clip].Decode(file, file.Frames(), false);
        }
        alSourcei(id, AL_BUFFER, static_cast<ALint>(decoded[clip].Id()));
        alSourcef(id, AL_SEC_OFFSET, source.Position());
    });
}

Voice::~Voice() {
    alDeleteSources(1, &id);
    alDeleteFilters(1, &filter);
}

void Voice::Follow(const AudioSource& source) {
    const MixLevels levels = source.outputAudioMixerGroup.Output();
    alSourcef(id, AL_GAIN, source.Volume() * levels.Gain());
    alSourcef(id, AL_PITCH, source.Pitch());
    alSourcei(id, AL_LOOPING, source.Loops() && !stream);
    Pan(std::clamp(source.panStereo, -1.f, 1.f));
    Muffle(levels.lowpass);

    const bool fed = stream && Feed(source.Loops());
    const ALint state = Query(id, AL_SOURCE_STATE);
    const bool ranDry = state == AL_STOPPED && fed;
    if (source.IsPaused()) {
        alSourcePause(id);
    } else if (state == AL_INITIAL || state == AL_PAUSED || ranDry) {
        alSourcePlay(id);
    }
}

void Voice::Mute() {
    alSourcef(id, AL_GAIN, 0);
}

void Voice::Pan(float pan) {
    // A mono clip is placed at an angle; a stereo clip's far channel swings over to the near one.
    const float swing = 2 * speakerAngle * pan;
    alSource3f(id, AL_POSITION, std::sin(swing), 0, -std::cos(swing));
    const std::array anticlockwise{std::min(speakerAngle, speakerAngle - swing),
                                   std::max(-speakerAngle, -speakerAngle - swing)};
    alSourcefv(id, AL_STEREO_ANGLES, anticlockwise.data());
}

void Voice::Muffle(float cutOff) {
    // OpenAL's two-pole filter is set by its gain at one fixed frequency, so work out what a
    // Butterworth filter with this cut-off leaves there.
    const float gain = 1 / std::sqrt(1 + std::pow(filterReference / cutOff, 4.f));
    alFilterf(filter, AL_LOWPASS_GAINHF, cutOff >= MixLevels::openFilter ? 1 : gain);
    alSourcei(id, AL_DIRECT_FILTER, static_cast<ALint>(filter));
}

bool Voice::Feed(bool loop) {
    for (ALint played = Query(id, AL_BUFFERS_PROCESSED); played > 0; --played) {
        ALuint buffer = 0;
        alSourceUnqueueBuffers(id, 1, &buffer);
    }
    if (Query(id, AL_BUFFERS_QUEUED) == std::ssize(ring)) return false;

    // One chunk a frame keeps far ahead of the device, and no frame pays for filling the whole ring.
    SampleBuffer& chunk = ring[chunksFed % ring.size()];
    if (!chunk.Decode(*stream, stream->SampleRate() / chunksPerSecond, loop)) return false;
    const ALuint buffer = chunk.Id();
    alSourceQueueBuffers(id, 1, &buffer);
    ++chunksFed;
    return true;
}

}  // namespace Engine
