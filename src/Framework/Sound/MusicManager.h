#pragma once

#include <string_view>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Framework/Core/Singleton.h"
#include "Framework/Sound/Music.h"

namespace Kvo {

/// Plays one music at a time, for the whole run. Fades move on scaled time but end on real time, so one
/// that begins while the game is paused is a plain cut, half a second later.
class MusicManager : public Singleton<MusicManager> {
public:
    static void Describe(Schema<MusicManager>& schema);

    /// No music, an index outside the list and an unknown name all change nothing.
    void Play(const AssetPtr<Music>& music, bool crossFade);
    void Play(int index, bool crossFade);
    void Play(std::string_view name, bool crossFade) { Play(GetIndexOfMusic(name), crossFade); }

    /// -1 if no music of the list has that name.
    int GetIndexOfMusic(std::string_view name) const;

    /// Rises from silence, or cross-fades if something is playing.
    void FadeIn(const AssetPtr<Music>& music);
    void Stop(bool fadeOut);

    void Pause();
    void UnPause();
    void Resume() { UnPause(); }

    /// Plays a music once and then takes the present one up where it was, unless another is played or the
    /// music is stopped first.
    void InterruptWithMusic(const AssetPtr<Music>& music, bool crossFade);

    /// In decibels.
    void ChangeMusicVolume(float volume);

    /// Muffles the music down to a cut-off in hertz until the same holder lets go. Holders may overlap: the
    /// lowest cut-off of those that still hold counts, so each lifts only its own. A holder that is destroyed
    /// lets go with it.
    void Muffle(Ref<Component> holder, float hertz);
    void Unmuffle(Ref<Component> holder);

    /// Cross-fades to a tune that covers the present one, until EndCover takes the covered one up again
    /// where it was. A cover that replaces another keeps the first one covered; a music played or stopped
    /// meanwhile makes the cover end in nothing.
    void Cover(const AssetPtr<Music>& music);
    void EndCover(const AssetPtr<Music>& music);

    /// During a cross-fade, still the outgoing one.
    const AssetPtr<Music>& CurrentMusic() const { return currentMusic; }

protected:
    Routine Init() override;

private:
    /// Returns the source that carries the music, if it could be played.
    Ref<AudioSource> Internal_Play(const AssetPtr<Music>& music, bool crossFade, bool skipIntro);

    /// Stop, short of forgetting a music that waits to be taken up again.
    void Silence(bool fadeOut);

    Routine PlayThrough(AssetPtr<Music> music);
    Routine CrossFadeTo(AssetPtr<Music> music);
    Routine RaiseVolume();
    Routine FadeOut(Ref<AudioSource> source, AssetPtr<Music> music);
    Routine Interrupt(AssetPtr<Music> music, bool crossFade);

    /// Waits for scaled seconds, of which none count while the music is paused.
    WaitUntil WaitWhilePlaying(float seconds) const;

    /// Sets the playing music's cut-off to the lowest that anyone holds.
    void ApplyMuffles();

    struct MuffleHold {
        Ref<Component> holder;
        float hertz;
    };

    std::vector<AssetPtr<Music>> musics;
    int crossFadeDuration = 500;  // milliseconds, like the next two
    int fadeOutDuration = 500;
    int fadeInDuration = 500;

    AssetPtr<Music> currentMusic;
    Ref<AudioSource> sourcePlaying;
    Ref<AudioSource> sourceNext;  // during a cross-fade
    RoutineHandle playingRoutine;
    RoutineHandle fadeRoutine;  // a cross-fade or a fade-in
    RoutineHandle interruptRoutine;
    bool musicPaused = false;
    std::vector<MuffleHold> muffles;
    AssetPtr<Music> cover;
    AssetPtr<Music> covered;  // and where it was
    float coveredPosition = 0;
};

}  // namespace Kvo
