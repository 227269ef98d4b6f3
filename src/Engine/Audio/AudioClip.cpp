#include "Engine/Audio/AudioClip.h"

#include "Engine/Assets/Schema.h"

namespace Engine {

ENGINE_REGISTER(AudioClip);

void AudioClip::Describe(Schema<AudioClip>& schema) {
    schema.FileExtension(".ogg");
}

void AudioClip::OnLoaded(const DataNode& source) {
    if (File().empty()) source.Fail("a clip is the path of a sound");
    const SoundFile sound = Open();
    length = static_cast<float>(static_cast<double>(sound.Frames()) / sound.SampleRate());
}

}  // namespace Engine
