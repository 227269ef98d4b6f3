#pragma once

#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/Sound/SFX.h"

namespace Kvo {

/// Plays effects on the audio manager's sources, and gives each source back when its clip's length has
/// passed in scaled time, whatever the pitch. Disabling the player stops them all.
class SFXAbstractPlayer : public KvoMono {
public:
    virtual void StopAll();
    virtual void Stop(const AssetPtr<SFX>& sfx);

    /// Both change only the latest play of that effect.
    void SetPitch(const AssetPtr<SFX>& sfx, float pitch);
    void SetVolume(const AssetPtr<SFX>& sfx, float volume);

protected:
    struct SFXPlaying {
        AssetPtr<SFX> sfx;
        Ref<AudioSource> audioSource;
        RoutineHandle routine;
    };

    void OnDisable() override;

    virtual Ref<AudioSource> GetAndSetupAudioSource(const SFX& sfx, const AudioMixerGroup& group);
    virtual void SetupAudioSource(AudioSource& source, const SFX& sfx, int sfxSoundIndex, bool getAudioClip);

    /// Does nothing without an effect, a group or an audio manager.
    virtual void Internal_Play(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group);
    virtual void Internal_PlayNoOverlap(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group);

    virtual Routine WaitForEndOfSound(Ref<AudioSource> source);
    virtual Routine LoopingSound(Ref<AudioSource> source, AssetPtr<SFX> sfx);
    virtual void StopAudioSource(Ref<AudioSource> source);

private:
    Ref<AudioSource> LatestSourceOf(const AssetPtr<SFX>& sfx) const;

    std::vector<SFXPlaying> currentlyPlaying;
};

}  // namespace Kvo
