/*
 * Resets loop, volume, pitch, pan and position when a source is handed out, so nothing carries
 * over from its last use, and stops it and drops its clip on return.
 */
#include "Framework/Sound/AudioSourcePool.h"

namespace Kvo {

Ref<AudioSource> AudioSourcePool::CreateObject() {
    const Ref<AudioSource> source = AbstractBehaviourPool::CreateObject();
    source->playOnAwake = false;
    return source;
}

void AudioSourcePool::OnObjectSpawned(Ref<AudioSource> source) {
    source->SetLoop(false);
    source->SetVolume(1);
    source->SetPitch(1);
    source->panStereo = 0;
    source->SetPosition(0);
}

void AudioSourcePool::OnObjectDespawned(Ref<AudioSource> source) {
    if (!source) return;
    source->Stop();
    source->SetClip(nullptr);
}

}  // namespace Kvo
