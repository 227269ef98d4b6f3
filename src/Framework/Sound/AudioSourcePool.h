#pragma once

#include "Engine/Audio/AudioSource.h"
#include "Framework/Pooling/AbstractBehaviourPool.h"

namespace Kvo {

/// Hands out audio sources with plain settings, and silences those that come back.
class AudioSourcePool : public AbstractBehaviourPool<AudioSource> {
protected:
    Ref<AudioSource> CreateObject() override;
    void OnObjectSpawned(Ref<AudioSource> source) override;
    void OnObjectDespawned(Ref<AudioSource> source) override;
};

}  // namespace Kvo
