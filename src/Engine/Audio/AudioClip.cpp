#include "Engine/Audio/AudioClip.h"

#include <fstream>

#include "Engine/Assets/Schema.h"

namespace Engine {

ENGINE_REGISTER(AudioClip);

void AudioClip::Describe(Schema<AudioClip>& schema) {
    schema.FileExtension(".ogg");
}

void AudioClip::OnLoaded(const DataNode& source) {
    if (File().empty()) source.Fail("a clip is the path of a sound");
    // The cook writes down each sound's frames and rate beside it, which saves opening every sound that
    // the game may play; one written otherwise is opened to learn them.
    std::int64_t frames = 0;
    int rate = 0;
    std::ifstream written(std::filesystem::path(File()).replace_extension(".length"));
    if (!(written >> frames >> rate) || frames <= 0 || rate <= 0) {
        const SoundFile sound = Open();
        frames = sound.Frames();
        rate = sound.SampleRate();
    }
    length = static_cast<float>(static_cast<double>(frames) / rate);
}

}  // namespace Engine
