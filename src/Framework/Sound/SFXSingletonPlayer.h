#pragma once

#include "Framework/Sound/SFXAbstractPlayer.h"

namespace Kvo {

/// The player of effects that everything shares. It is made on demand in the active scene, and its sounds
/// end with that scene.
class SFXSingletonPlayer : public SFXAbstractPlayer {
public:
    /// None only if there is none left and the game is quitting.
    static Ref<SFXSingletonPlayer> Instance();
    static bool HasInstance();

    /// The static calls do nothing once the game has begun to quit.
    static void StaticPlay(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group);

    /// Stops every effect of this player first, not only earlier plays of this one.
    static void StaticPlayNoOverlap(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group);
    static void StaticStop(const AssetPtr<SFX>& sfx);

    void Play(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group) { Internal_Play(sfx, group); }
    void PlayNoOverlap(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group) {
        Internal_PlayNoOverlap(sfx, group);
    }

private:
    void Awake() override;
};

}  // namespace Kvo
