#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Framework/Core/Singleton.h"
#include "Framework/Sound/AudioSourcePool.h"

namespace Kvo {

/// Owns the mixer, the player's three saved volumes (in decibels) and the sources that all effects and
/// music are played on. It lasts the whole run; without one, the game is silent.
class AudioManager : public Singleton<AudioManager> {
public:
    static void Describe(Schema<AudioManager>& schema);

    /// The source is the caller's until it is given to Stop.
    virtual Ref<AudioSource> Play(AssetPtr<AudioClip> clip, const AudioMixerGroup& group);
    virtual Ref<AudioSource> GetAndSetupAudioSource(AssetPtr<AudioClip> clip, const AudioMixerGroup& group);
    virtual void Stop(Ref<AudioSource> source);

    /// Stops the source, if there is one and a manager to take it back, and empties the reference.
    static void Release(Ref<AudioSource>& source);

    /// `delay` is the length of the transition, in seconds.
    virtual void ApplySnapshot(const AudioMixer& mixer, const std::string& name, float delay);
    virtual AssetPtr<AudioMixer> GetMixerByName(std::string_view name) const;

    /// Saves the value too, if the mixer takes it.
    virtual void ChangeGlobalParameter(const std::string& name, float value);
    virtual void ChangeGlobalVolume(float value) {
        ChangeGlobalParameter(globalMasterVolumeParameter, value);
    }
    void ChangeGlobalMusicVolume(float value) { ChangeGlobalParameter(globalMusicVolumeParameter, value); }
    void ChangeGlobalSFXVolume(float value) { ChangeGlobalParameter(globalSFXVolumeParameter, value); }

    float GetGlobalParameter(const std::string& name) const;
    float GetGlobalVolume() const { return GetGlobalParameter(globalMasterVolumeParameter); }
    float GetGlobalMusicVolume() const { return GetGlobalParameter(globalMusicVolumeParameter); }
    float GetGlobalSFXVolume() const { return GetGlobalParameter(globalSFXVolumeParameter); }

    bool initialized() const { return hasStarted; }

    void SanityCheck() override;

protected:
    Routine Init() override;

private:
    /// Made at the start, or earlier for a component that starts first and plays at once.
    AudioSourcePool& Pool();

    std::optional<AudioSourcePool> audioSourcePool;
    AssetPtr<AudioMixer> masterMixer;
    std::string masterGroupName = "Master";
    std::vector<AssetPtr<AudioMixer>> childrenMixers;
    std::string globalMasterVolumeParameter = "GlobalMasterVolume";
    std::string globalMusicVolumeParameter = "GlobalMusicVolume";
    std::string globalSFXVolumeParameter = "GlobalSFXVolume";
    int audioSourcePoolSize = 30;
    Ref<Transform> audioSourcePoolParent;
    bool hasStarted = false;
};

}  // namespace Kvo
