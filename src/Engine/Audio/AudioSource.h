#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Scene/GameObject.h"

namespace Engine {

/// Plays one clip at a time, whatever the time scale. It keeps its own place in the clip by the engine's
/// real-time clock, so the game behaves the same with or without a device. A device follows it once a
/// frame: what is set just after Play is heard from the first sample.
class AudioSource : public Component {
public:
    static void Describe(Schema<AudioSource>& schema);

    /// Starts over, or from the place that SetPosition chose while stopped. Needs a clip, and to be enabled.
    void Play();
    void Stop();
    void Pause();
    void UnPause();

    /// False while paused, and once a clip that does not loop has run out.
    bool IsPlaying() const { return state == State::Playing && !HasRunOut(); }
    bool IsPaused() const { return state == State::Paused; }

    /// Seconds into the clip; 0 once it has run out.
    float Position() const;
    void SetPosition(float seconds);

    /// Another clip stops the source.
    const AssetPtr<AudioClip>& Clip() const { return clip; }
    void SetClip(AssetPtr<AudioClip> value);

    /// A factor from 0 to 1.
    float Volume() const { return volume; }
    void SetVolume(float value);

    /// The speed of play: 2 is an octave up.
    float Pitch() const { return pitch; }
    void SetPitch(float value);

    bool Loops() const { return loop; }
    void SetLoop(bool value);

    float panStereo = 0;  // from -1, left, to 1
    AudioMixerGroup outputAudioMixerGroup;
    bool playOnAwake = true;  // plays whenever it is enabled

private:
    friend class AudioDevice;

    enum class State { Stopped, Playing, Paused };

    void OnEnable() override;
    void OnDisable() override;

    /// Seconds into the clip, were it endless.
    double Reached() const;
    bool HasRunOut() const { return !loop && Reached() >= clip->Length(); }

    /// Brings `position` and `state` up to now, before something changes the way they move.
    void Settle();

    AssetPtr<AudioClip> clip;
    float volume = 1;
    float pitch = 1;
    bool loop = false;

    State state = State::Stopped;
    float position = 0;    // as of `settledAt`
    double settledAt = 0;  // real time
    int take = 0;          // rises with each stop and jump, which tells a device to drop what it plays
};

}  // namespace Engine
