/*
 * Owns the pool of audio sources and carries mixer parameters between the preferences and the
 * master mixer. Play takes a source from the pool, gives it a clip and a group and starts it; Stop
 * and Release hand it back to be silenced. Init loads the three saved volumes into the mixer, and
 * later changes go through ChangeGlobalParameter, which sets the mixer first and then saves.
 */
#include "Framework/Sound/AudioManager.h"

#include "Engine/Platform/Preferences.h"

namespace Kvo {

ENGINE_REGISTER(AudioManager);

void AudioManager::Describe(Schema<AudioManager>& schema) {
    schema.Field("masterMixer", &AudioManager::masterMixer)
        .Field("masterGroupName", &AudioManager::masterGroupName)
        .Field("childrenMixers", &AudioManager::childrenMixers)
        .Field("globalMasterVolumeParameter", &AudioManager::globalMasterVolumeParameter)
        .Field("globalMusicVolumeParameter", &AudioManager::globalMusicVolumeParameter)
        .Field("globalSFXVolumeParameter", &AudioManager::globalSFXVolumeParameter)
        .Field("audioSourcePoolSize", &AudioManager::audioSourcePoolSize)
        .Field("audioSourcePoolParent", &AudioManager::audioSourcePoolParent);
}

Routine AudioManager::Init() {
    KeepAcrossLoads(GetGameObject());
    Pool();
    for (const std::string& name :
         {globalMasterVolumeParameter, globalMusicVolumeParameter, globalSFXVolumeParameter}) {
        const float value = Preferences::GetFloat(name);
        Log::Info("Init {} to {:.2f}", name, value);
        if (masterMixer) masterMixer->SetFloat(name, value);
    }
    // Set before the base routine is awaited, so initialized() is already true while that one
    // still runs.
    hasStarted = true;
    co_await Singleton::Init();
}

AudioSourcePool& AudioManager::Pool() {
    // Size and parent are read on the first call alone; later calls return the same pool. Without
    // a parent of its own, it hangs under the manager.
    if (!audioSourcePool) {
        if (!audioSourcePoolParent) audioSourcePoolParent = GetTransform();
        audioSourcePool.emplace().InitWithSize(audioSourcePoolSize, audioSourcePoolParent);
    }
    return *audioSourcePool;
}

Ref<AudioSource> AudioManager::Play(AssetPtr<AudioClip> clip, const AudioMixerGroup& group) {
    if (clip) Log::Info("Sound: {}", clip->Path());  // VERBOSE=1 lets a playtest tell what was heard
    const Ref<AudioSource> source = GetAndSetupAudioSource(std::move(clip), group);
    source->Play();
    return source;
}

Ref<AudioSource> AudioManager::GetAndSetupAudioSource(AssetPtr<AudioClip> clip,
                                                      const AudioMixerGroup& group) {
    const Ref<AudioSource> source = Pool().Spawn();
    source->outputAudioMixerGroup = group;
    source->SetClip(std::move(clip));
    return source;
}

void AudioManager::Stop(Ref<AudioSource> source) {
    // With no pool yet, no source can have come from it, so none is made just to take one back.
    if (audioSourcePool) audioSourcePool->Despawn(source);
}

void AudioManager::Release(Ref<AudioSource>& source) {
    if (source && Instance()) Instance()->Stop(source);
    source = nullptr;
}

void AudioManager::ApplySnapshot(const AudioMixer& mixer, const std::string& name, float delay) {
    if (!mixer.TransitionTo(name, delay)) Log::Error("Snapshot '{}' not found. Transition aborted.", name);
}

AssetPtr<AudioMixer> AudioManager::GetMixerByName(std::string_view name) const {
    AssetPtr<AudioMixer> last;
    for (const AssetPtr<AudioMixer>& mixer : childrenMixers) {
        // The search goes on after a match: of several mixers with this name the last wins, and
        // without a match the result is null.
        if (mixer && mixer->Name() == name) last = mixer;
    }
    return last;
}

void AudioManager::ChangeGlobalParameter(const std::string& name, float value) {
    // With no mixer, or a parameter that it refuses, the preferences keep their old value.
    if (!masterMixer || !masterMixer->SetFloat(name, value)) return;
    Preferences::SetFloat(name, value);
    Preferences::Flush();
}

float AudioManager::GetGlobalParameter(const std::string& name) const {
    // The mixer's own value comes first. The preferences fill in when it gives none, so the
    // optional is set by the time it is read below.
    std::optional<float> value = masterMixer ? masterMixer->GetFloat(name) : std::nullopt;
    if (!value) {
        Log::Warning("The master mixer did not give the parameter {}; using the saved value", name);
        value = Preferences::GetFloat(name);
    }
    Log::Info("{}={:.2f}", name, *value);
    return *value;
}

void AudioManager::SanityCheck() {
    if (!masterMixer) Log::Error("Master Mixer variable is null.");
    if (masterGroupName.empty()) Log::Error("Master Group Name should not be empty (usually is 'Master').");
}

}  // namespace Kvo
