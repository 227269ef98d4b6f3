/*
 * The place in the clip is not advanced by ticks but worked out on demand: the position at the
 * last settling, plus the real time since then multiplied by the pitch. Whatever changes the
 * pitch, the looping or a pause must therefore settle first, or the new setting would be applied
 * to time already past.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "Engine/Core/Global.h"
#include "Engine/Core/Roster.h"
#include "Engine/Core/Time.h"

namespace Engine {

ENGINE_REGISTER(AudioSource);

void AudioSource::Describe(Schema<AudioSource>& schema) {
    schema.Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Property("pitch", &AudioSource::Pitch, &AudioSource::SetPitch)
        .Property("loop", &AudioSource::Loops, &AudioSource::SetLoop)
        .Field("panStereo", &AudioSource::panStereo)
        .Field("outputAudioMixerGroup", &AudioSource::outputAudioMixerGroup)
        .Field("playOnAwake", &AudioSource::playOnAwake)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop);
}

void AudioSource::Play() {
    if (!clip || !IsActiveAndEnabled()) return;
    // A clip that ran out unnoticed still counts as Playing here, so it too starts from 0.
    if (state != State::Stopped) position = 0;
    state = State::Playing;
    settledAt = Time::RealNow();
    ++take;
}

void AudioSource::Stop() {
    state = State::Stopped;
    position = 0;
    ++take;
}

void AudioSource::Pause() {
    Settle();
    if (state == State::Playing) state = State::Paused;
}

void AudioSource::UnPause() {
    // Moves `settledAt` up to now, so that the time spent paused is not counted as played.
    Settle();
    if (state == State::Paused) state = State::Playing;
}

float AudioSource::Position() const {
    if (state != State::Playing) return position;
    return HasRunOut() ? 0 : static_cast<float>(std::fmod(Reached(), clip->Length()));
}

void AudioSource::SetPosition(float seconds) {
    Settle();
    position = std::clamp(seconds, 0.f, clip ? clip->Length() : 0);
    ++take;
}

void AudioSource::SetClip(AssetPtr<AudioClip> value) {
    if (value != clip) Stop();
    clip = std::move(value);
}

void AudioSource::SetVolume(float value) {
    // With the arguments in this order, a NaN comes out as 0.
    volume = std::min(1.f, std::max(0.f, value));
}

void AudioSource::SetPitch(float value) {
    Settle();
    pitch = std::max(0.f, value);
}

void AudioSource::SetLoop(bool value) {
    // Folds the laps already played: 7.5 seconds into a looping 3-second clip become 1.5.
    // Otherwise, turning the loop off would count as having run out.
    Settle();
    loop = value;
}

void AudioSource::OnEnable() {
    Global<Roster<AudioSource>>().Add(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    Global<Roster<AudioSource>>().Remove(this);
}

double AudioSource::Reached() const {
    return position + (Time::RealNow() - settledAt) * pitch;
}

void AudioSource::Settle() {
    // Read first, because the lines below put a finished clip back to 0, after which it no longer
    // looks run out.
    const bool ranOut = state == State::Playing && HasRunOut();
    position = Position();
    settledAt = Time::RealNow();
    if (ranOut) state = State::Stopped;
}

}  // namespace Engine
