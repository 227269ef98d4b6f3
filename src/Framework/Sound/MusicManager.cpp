/*
 * Drives the music with routines over two sources: sourcePlaying carries the current music, and
 * sourceNext the incoming one during a cross-fade. Internal_Play either starts CrossFadeTo or
 * silences what plays and starts PlayThrough, which moves from the intro to the main clip and ends
 * music that does not loop. Interruptions and covers use it too, and remember a music and a
 * position to return to. A routine is stopped before another takes over its handle, so that two do
 * not steer the same source.
 */
#include "Framework/Sound/MusicManager.h"

#include <algorithm>

#include "Framework/Sound/AudioManager.h"

namespace Kvo {
namespace {

float Seconds(int milliseconds) {
    return static_cast<float>(milliseconds) / 1000;
}

/// How far a fade of that many milliseconds moves the music's volume in this frame.
float FadeStep(const Music& music, int duration) {
    // Scaled by the music's own volume, so loud and quiet music take equally long: at volume 0.8
    // over 500 ms, a frame of 0.02 s moves it by 0.02 * 0.8 / 0.5 = 0.032, and 25 such frames
    // cover it all.
    return Time::Delta() * music.volume / Seconds(duration);
}

float LengthOf(const AssetPtr<AudioClip>& clip) {
    return clip ? clip->Length() : 0;
}

Ref<AudioSource> SetupAudioSourceForMusic(const Music& music, bool skipIntro) {
    const bool playsIntro = music.intro && !skipIntro;
    const Ref<AudioSource> source =
        AudioManager::Instance()->Play(playsIntro ? music.intro : music.main, music.audioMixerGroup);
    // An intro does not loop even in looping music, because the main clip has to follow it.
    source->SetLoop(music.loop && !playsIntro);
    source->SetVolume(music.volume);
    source->SetPitch(music.pitch);
    source->panStereo = music.panStereo;
    return source;
}

bool IsOnIntro(const AudioSource& source, const Music& music) {
    return music.intro && source.Clip() == music.intro;
}

bool HasStopped(const AudioSource& source) {
    // A paused source is not playing either; without the second test, a pause during an intro
    // would count as its end.
    return !source.IsPlaying() && !source.IsPaused();
}

void StartMainClip(AudioSource& source, const Music& music) {
    source.SetClip(music.main);
    source.SetLoop(music.loop);
    source.Play();
}

}  // namespace

ENGINE_REGISTER(MusicManager);

void MusicManager::Describe(Schema<MusicManager>& schema) {
    schema.Field("musics", &MusicManager::musics)
        .Field("crossFadeDuration", &MusicManager::crossFadeDuration)
        .Field("fadeOutDuration", &MusicManager::fadeOutDuration)
        .Field("fadeInDuration", &MusicManager::fadeInDuration)
        .Method("FadeIn", &MusicManager::FadeIn)
        .Method("Stop", &MusicManager::Stop);
}

Routine MusicManager::Init() {
    KeepAcrossLoads(GetGameObject());
    co_await Singleton::Init();
}

void MusicManager::Play(const AssetPtr<Music>& music, bool crossFade) {
    // A call that cannot play leaves the interruption and the cover as they were. Interrupt and
    // Cover call Internal_Play directly, since the lines below would undo their own state.
    if (!Internal_Play(music, crossFade, false)) return;
    interruptRoutine.Stop();
    cover = covered = nullptr;
}

void MusicManager::Play(int index, bool crossFade) {
    if (index >= 0 && index < std::ssize(musics)) Play(musics[index], crossFade);
}

int MusicManager::GetIndexOfMusic(std::string_view name) const {
    // Searches from the back, so the last of several equal names wins, and running off the front
    // gives -1.
    int index = static_cast<int>(musics.size()) - 1;
    while (index >= 0 && !(musics[index] && musics[index]->Name() == name)) --index;
    return index;
}

void MusicManager::FadeIn(const AssetPtr<Music>& music) {
    // Must be read before Play, which sets sourcePlaying. From silence, Play starts at full volume
    // without a cross-fade, and RaiseVolume then brings it up from 0.
    const bool fromSilence = !sourcePlaying;
    Play(music, true);
    if (fromSilence && sourcePlaying) fadeRoutine = StartRoutine(RaiseVolume());
}

void MusicManager::Stop(bool fadeOut) {
    interruptRoutine.Stop();
    cover = covered = nullptr;
    Silence(fadeOut);
}

void MusicManager::Pause() {
    musicPaused = true;
    if (sourcePlaying) sourcePlaying->Pause();
    if (sourceNext) sourceNext->Pause();
}

void MusicManager::UnPause() {
    musicPaused = false;
    if (sourcePlaying) sourcePlaying->UnPause();
    if (sourceNext) sourceNext->UnPause();
}

void MusicManager::InterruptWithMusic(const AssetPtr<Music>& music, bool crossFade) {
    if (!music || !sourcePlaying) return Play(music, crossFade);
    interruptRoutine.Stop();
    interruptRoutine = StartRoutine(Interrupt(music, crossFade));
}

void MusicManager::ChangeMusicVolume(float volume) {
    if (const auto audio = AudioManager::Instance()) audio->ChangeGlobalMusicVolume(volume);
}

void MusicManager::Muffle(Ref<Component> holder, float hertz) {
    // A holder has one hold at most, so muffling again replaces its cut-off.
    std::erase_if(muffles, [&](const MuffleHold& hold) { return hold.holder == holder; });
    muffles.push_back({std::move(holder), hertz});
    ApplyMuffles();
}

void MusicManager::Unmuffle(Ref<Component> holder) {
    std::erase_if(muffles, [&](const MuffleHold& hold) { return hold.holder == holder; });
    ApplyMuffles();
}

void MusicManager::ApplyMuffles() {
    std::erase_if(muffles, [](const MuffleHold& hold) { return !hold.holder; });
    // The result when nobody holds. Holds of 800 and 500 hertz give 500, and lifting the second
    // brings back 800.
    float hertz = MixLevels::openFilter;
    for (const MuffleHold& hold : muffles) hertz = std::min(hertz, hold.hertz);
    if (currentMusic && currentMusic->audioMixerGroup)
        currentMusic->audioMixerGroup.Mixer()->SetFloat("Lowpass", hertz);
}

void MusicManager::Cover(const AssetPtr<Music>& music) {
    if (!music) return;
    if (!cover) {
        covered = currentMusic;
        coveredPosition = sourcePlaying ? sourcePlaying->Position() : 0;
    }
    interruptRoutine.Stop();
    Internal_Play(music, true, false);
    cover = music;
}

void MusicManager::EndCover(const AssetPtr<Music>& music) {
    // A cover that was replaced, or dropped by Play or Stop, no longer matches, so its late end
    // does nothing.
    if (!music || music != cover) return;
    if (!covered) return Stop(true);
    interruptRoutine.Stop();  // which would come back to the cover
    cover = nullptr;
    if (const auto source = Internal_Play(std::exchange(covered, {}), true, true))
        source->SetPosition(coveredPosition);
}

Ref<AudioSource> MusicManager::Internal_Play(const AssetPtr<Music>& music, bool crossFade, bool skipIntro) {
    if (!music || !AudioManager::Instance()) return {};
    musicPaused = false;
    if (crossFade && sourcePlaying) {
        // A fade still under way loses its incoming source here, while the outgoing one goes on
        // from the volume it has reached.
        AudioManager::Release(sourceNext);
        // Kept in a local as well, because CrossFadeTo empties sourceNext when it ends.
        const Ref<AudioSource> incoming = sourceNext = SetupAudioSourceForMusic(*music, skipIntro);
        fadeRoutine.Stop();
        fadeRoutine = StartRoutine(CrossFadeTo(music));
        ApplyMuffles();
        return incoming;
    }

    AssetPtr<Music> next = music;  // which may be a reference to the current one
    Silence(false);
    currentMusic = std::move(next);
    sourcePlaying = SetupAudioSourceForMusic(*currentMusic, skipIntro);
    playingRoutine = StartRoutine(PlayThrough(currentMusic));
    ApplyMuffles();
    return sourcePlaying;
}

void MusicManager::Silence(bool fadeOut) {
    musicPaused = false;
    playingRoutine.Stop();
    fadeRoutine.Stop();
    AudioManager::Release(sourceNext);
    // The exchange hands the source over to FadeOut, which releases it; the Release below then
    // finds nothing, and new music can start at once.
    if (fadeOut && sourcePlaying) StartRoutine(FadeOut(std::exchange(sourcePlaying, {}), currentMusic));
    AudioManager::Release(sourcePlaying);
    currentMusic = nullptr;
}

Routine MusicManager::PlayThrough(AssetPtr<Music> music) {
    if (IsOnIntro(*sourcePlaying, *music)) {
        // A cross-fade has already played some of the intro, or all of it.
        if (!HasStopped(*sourcePlaying))
            co_await WaitWhilePlaying(music->intro->Length() - sourcePlaying->Position());
        StartMainClip(*sourcePlaying, *music);
    }
    if (music->loop) co_return;

    co_await WaitWhilePlaying(LengthOf(music->main));
    if (sourceNext) {
        sourcePlaying->Stop();  // the cross-fade goes on, and gives the source back
    } else {
        Silence(false);
    }
}

Routine MusicManager::CrossFadeTo(AssetPtr<Music> music) {
    sourceNext->SetVolume(0);
    const double end = Time::RealNow() + Seconds(crossFadeDuration);
    while (true) {
        if (musicPaused) co_await NextFrame();
        if (Time::RealNow() >= end || !sourcePlaying) break;
        sourceNext->SetVolume(sourceNext->Volume() + FadeStep(*music, crossFadeDuration));
        sourcePlaying->SetVolume(sourcePlaying->Volume() - FadeStep(*currentMusic, crossFadeDuration));
        // An intro shorter than the fade ends during it, before PlayThrough runs for this music,
        // so the main clip is started here.
        if (IsOnIntro(*sourceNext, *music) && HasStopped(*sourceNext)) StartMainClip(*sourceNext, *music);
        co_await NextFrame();
    }

    // The outgoing source goes back to the pool before its reference is overwritten. The volume is
    // then set exactly, as the frame steps seldom add up to it.
    AudioManager::Release(sourcePlaying);
    sourcePlaying = std::exchange(sourceNext, {});
    sourcePlaying->SetVolume(music->volume);
    currentMusic = music;
    playingRoutine.Stop();
    playingRoutine = StartRoutine(PlayThrough(music));
}

Routine MusicManager::RaiseVolume() {
    sourcePlaying->SetVolume(0);
    const double end = Time::RealNow() + Seconds(fadeInDuration);
    while (sourcePlaying && currentMusic) {
        if (Time::RealNow() >= end) {
            sourcePlaying->SetVolume(currentMusic->volume);
            co_return;
        }
        sourcePlaying->SetVolume(sourcePlaying->Volume() + FadeStep(*currentMusic, fadeInDuration));
        co_await NextFrame();
    }
}

// Takes the source and music as its own, since Silence clears the members right after starting it.
Routine MusicManager::FadeOut(Ref<AudioSource> source, AssetPtr<Music> music) {
    while (source && music && source->Volume() > 0) {
        source->SetVolume(source->Volume() - FadeStep(*music, fadeOutDuration));
        co_await NextFrame();
    }
    AudioManager::Release(source);
}

Routine MusicManager::Interrupt(AssetPtr<Music> music, bool crossFade) {
    const AssetPtr<Music> interrupted = currentMusic;
    const float position = sourcePlaying->Position();
    Internal_Play(music, crossFade, false);
    if (music->intro) co_await WaitWhilePlaying(music->intro->Length());
    // Returns early enough for the cross-fade to overlap the end: a main clip of 30 seconds with a
    // 500 ms fade is waited on for 29.5.
    co_await WaitWhilePlaying(LengthOf(music->main) - (crossFade ? Seconds(crossFadeDuration) : 0));
    if (const auto source = Internal_Play(interrupted, crossFade, true)) source->SetPosition(position);
}

WaitUntil MusicManager::WaitWhilePlaying(float seconds) const {
    // Counts down rather than to a deadline, so a pause simply holds the count. Zero or less is
    // over at the first check outside a pause.
    return WaitUntil([this, left = double{seconds}]() mutable {
        if (musicPaused) return false;
        left -= Time::Delta();
        return left <= 0;
    });
}

}  // namespace Kvo
