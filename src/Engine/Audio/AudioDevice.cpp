/*
 * Plays audio sources through OpenAL, either on the speakers or into a buffer that Render fills.
 * Each Update matches voices to the sources in the roster: one that is playing is given a voice,
 * which then follows it, and a voice whose source is gone or has moved on to another take is muted
 * and later dropped. If no device opens, `connection` is null and both Update and Render do
 * without it.
 */
#include "Engine/Audio/AudioDevice.h"

#include <map>

#define AL_ALEXT_PROTOTYPES
#include <AL/alc.h>
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include "Engine/Audio/Voice.h"
#include "Engine/Core/Global.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/Roster.h"

namespace Engine {
namespace {

constexpr int framesToFade = 6;  // a muted voice is kept until the mixer has surely come round

/// Where there are none, the drivers print a screenful of complaints. One warning of ours says as much.
ALCdevice* OpenSpeakersQuietly() {
    const int terminal = dup(STDERR_FILENO);
    const int nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(terminal, STDERR_FILENO);
    close(nowhere);
    close(terminal);
    return device;
}

// OpenAL refuses to destroy the context that is current, so it is released first.
void DestroyContext(ALCcontext* context) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(context);
}

}  // namespace

// Members are destroyed from the last to the first: the voices go before the decoded clips and the
// context, and the device closes last.
struct AudioDevice::Connection {
    struct Playback {
        Playback(const AudioSource& source, DecodedClips& decoded) : voice(source, decoded) {}

        Voice voice;
        int framesUnwanted = 0;
    };

    std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
    std::unique_ptr<ALCcontext, decltype(&DestroyContext)> context{nullptr, DestroyContext};
    DecodedClips decoded;
    std::map<std::pair<std::uint64_t, int>, Playback> playbacks;  // by source and take
};

AudioDevice::AudioDevice(Output output) : connection(std::make_unique<Connection>()) {
    std::vector<ALCint> attributes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_HRTF_SOFT, ALC_FALSE};
    if (output == Output::Loopback) {
        attributes.insert(attributes.end(), {ALC_FREQUENCY, loopbackRate, ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT});
    }
    attributes.push_back(0);

    ALCdevice* device =
        output == Output::Loopback ? alcLoopbackOpenDeviceSOFT(nullptr) : OpenSpeakersQuietly();
    connection->device.reset(device);
    if (device) connection->context.reset(alcCreateContext(device, attributes.data()));
    if (connection->context && alcMakeContextCurrent(connection->context.get())) return;
    connection.reset();
    Log::Warning("no sound device could be opened; playing silently");
}

AudioDevice::~AudioDevice() = default;

void AudioDevice::Update() {
    if (!connection) return;
    auto& playbacks = connection->playbacks;
    // Counts every voice as unwanted first; the sources below set theirs back to 0.
    for (auto& [key, playback] : playbacks) ++playback.framesUnwanted;

    Global<Roster<AudioSource>>().ForEach([&](const AudioSource& source) {
        // The voice of a clip that has just run out is kept: the device is a little behind the game.
        const std::pair key(source.Id(), source.take);
        if (!source.IsPlaying() && !playbacks.contains(key)) return;
        Connection::Playback& playback =
            playbacks.try_emplace(key, source, connection->decoded).first->second;
        playback.framesUnwanted = 0;
        playback.voice.Follow(source);
    });

    for (auto& [key, playback] : playbacks) {
        if (playback.framesUnwanted == 1) playback.voice.Mute();
    }
    // A voice missed for the first time stands at 1 and is muted just that once; it stays through
    // 6 and is erased at 7.
    std::erase_if(playbacks, [](const auto& entry) { return entry.second.framesUnwanted > framesToFade; });
}

std::vector<float> AudioDevice::Render(int frames) {
    // Left and right samples alternate, so 512 frames make 1024 floats. They start at zero, which
    // is silence when there is no device.
    std::vector<float> samples(2 * static_cast<std::size_t>(frames));
    if (connection) alcRenderSamplesSOFT(connection->device.get(), samples.data(), frames);
    return samples;
}

}  // namespace Engine
