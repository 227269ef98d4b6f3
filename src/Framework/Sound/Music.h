#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Framework/Prelude.h"

namespace Kvo {

/// A piece of music: a main clip, and perhaps an intro that is played once before it.
struct Music : Asset {
    static void Describe(Schema<Music>& schema);

    AssetPtr<AudioClip> intro;
    AssetPtr<AudioClip> main;
    AudioMixerGroup audioMixerGroup;
    bool loop = false;
    float volume = 1;
    float pitch = 1;
    float panStereo = 0;
};

}  // namespace Kvo
