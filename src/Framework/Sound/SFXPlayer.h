#pragma once

#include "Framework/Sound/SFXAbstractPlayer.h"

namespace Kvo {

/// Plays effects through a mixer group of its own.
class SFXPlayer : public SFXAbstractPlayer {
public:
    static void Describe(Schema<SFXPlayer>& schema);

    void Play(const AssetPtr<SFX>& sfx) { Internal_Play(sfx, audioMixerGroup); }
    void PlayNoOverlap(const AssetPtr<SFX>& sfx) { Internal_PlayNoOverlap(sfx, audioMixerGroup); }

private:
    AudioMixerGroup audioMixerGroup;
};

}  // namespace Kvo
