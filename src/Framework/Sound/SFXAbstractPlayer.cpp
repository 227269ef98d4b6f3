/*
 * Starts effects on sources that it gets from the audio manager, and keeps an entry for a play
 * with its effect, its source and the routine that waits on it. Internal_Play sets up the source,
 * starts the routine and adds the entry. The routine of a single play ends in StopAudioSource,
 * which drops the entry and gives the source back, while a looping one goes on until Stop or
 * StopAll. New entries go to the back, and LatestSourceOf relies on that order.
 */
#include "Framework/Sound/SFXAbstractPlayer.h"

#include "Framework/Sound/AudioManager.h"

namespace Kvo {
namespace {

/// Logs what is missing, if anything is.
bool HasClip(Ref<AudioSource> source) {
    if (!source) {
        Log::Error("No Audio Source");
    } else if (!source->Clip()) {
        Log::Error("Audio Source {} has no clip", source->Name());
    }
    return source && source->Clip();
}

}  // namespace

void SFXAbstractPlayer::OnDisable() {
    StopAll();
}

Ref<AudioSource> SFXAbstractPlayer::GetAndSetupAudioSource(const SFX& sfx, const AudioMixerGroup& group) {
    const int index = sfx.GetSoundIndex();
    const Ref<AudioSource> source = AudioManager::Instance()->Play(sfx.GetAudioClip(index), group);
    // The clip was already handed over in Play, so only the rest is set. Both calls use the one
    // index: a second draw could pair one variant's clip with another's volume and pitch.
    SetupAudioSource(*source, sfx, index, false);
    return source;
}

void SFXAbstractPlayer::SetupAudioSource(AudioSource& source, const SFX& sfx, int sfxSoundIndex,
                                         bool getAudioClip) {
    if (getAudioClip) source.SetClip(sfx.GetAudioClip(sfxSoundIndex));
    // The source never repeats by itself. LoopingSound does that, so that it can change the
    // variant between rounds.
    source.SetLoop(false);
    source.SetVolume(sfx.GetVolume(sfxSoundIndex));
    source.SetPitch(sfx.GetPitch(sfxSoundIndex));
    source.panStereo = sfx.GetPanStereo();
}

void SFXAbstractPlayer::Internal_Play(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group) {
    if (!sfx || !group || !AudioManager::Instance()) return;
    const Ref<AudioSource> source = GetAndSetupAudioSource(*sfx, group);
    RoutineHandle routine =
        StartRoutine(sfx->GetLoop() ? LoopingSound(source, sfx) : WaitForEndOfSound(source));
    currentlyPlaying.push_back({sfx, source, std::move(routine)});
}

void SFXAbstractPlayer::Internal_PlayNoOverlap(const AssetPtr<SFX>& sfx, const AudioMixerGroup& group) {
    StopAll();
    Internal_Play(sfx, group);
}

Routine SFXAbstractPlayer::WaitForEndOfSound(Ref<AudioSource> source) {
    if (!HasClip(source)) co_return;
    co_await WaitForSeconds(source->Clip()->Length());
    StopAudioSource(source);
}

Routine SFXAbstractPlayer::LoopingSound(Ref<AudioSource> source, AssetPtr<SFX> sfx) {
    while (HasClip(source)) {
        co_await WaitForSeconds(source->Clip()->Length());
        // Sets the clip too, so the next round waits for the length of the new variant.
        SetupAudioSource(*source, *sfx, sfx->GetSoundIndex(), true);
        source->Play();
    }
}

void SFXAbstractPlayer::StopAll() {
    // The routines end first, so that none wakes later and touches a source that was given back.
    StopAllRoutines();
    while (!currentlyPlaying.empty()) {
        AudioManager::Release(currentlyPlaying.back().audioSource);
        currentlyPlaying.pop_back();
    }
}

void SFXAbstractPlayer::Stop(const AssetPtr<SFX>& sfx) {
    // Goes backwards, so that erasing moves only entries already seen: with matches at 1 and 2, 2
    // goes first and 1 keeps its index.
    for (auto i = std::ssize(currentlyPlaying) - 1; i >= 0; --i) {
        SFXPlaying& playing = currentlyPlaying[i];
        if (playing.sfx != sfx) continue;
        AudioManager::Release(playing.audioSource);
        playing.routine.Stop();
        currentlyPlaying.erase(currentlyPlaying.begin() + i);
    }
}

void SFXAbstractPlayer::StopAudioSource(Ref<AudioSource> source) {
    std::erase_if(currentlyPlaying, [&](const SFXPlaying& playing) { return playing.audioSource == source; });
    AudioManager::Release(source);
}

void SFXAbstractPlayer::SetPitch(const AssetPtr<SFX>& sfx, float pitch) {
    if (const auto source = LatestSourceOf(sfx)) source->SetPitch(pitch);
}

void SFXAbstractPlayer::SetVolume(const AssetPtr<SFX>& sfx, float volume) {
    if (const auto source = LatestSourceOf(sfx)) source->SetVolume(volume);
}

Ref<AudioSource> SFXAbstractPlayer::LatestSourceOf(const AssetPtr<SFX>& sfx) const {
    // Null if no play of the effect is listed, and then SetPitch and SetVolume do nothing.
    const auto latest =
        std::ranges::find(currentlyPlaying.rbegin(), currentlyPlaying.rend(), sfx, &SFXPlaying::sfx);
    return latest == currentlyPlaying.rend() ? nullptr : latest->audioSource;
}

}  // namespace Kvo
