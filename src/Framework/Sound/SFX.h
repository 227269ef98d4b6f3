#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Framework/Maths/MinMaxRange.h"

namespace Kvo {

/// A sound effect: one or more variants, of which each play picks one and varies it a little. Its draws
/// come from the cosmetic generator, so that a sound never changes what happens next in the game.
class SFX : public Asset {
public:
    static constexpr float minPitch = 0.05f;
    static constexpr float maxPitch = 10;

    /// In data, the path of a clip will do for one.
    struct Sound {
        static void Describe(Schema<Sound>& schema);
        void ReInitValues() { *this = {.clip = clip}; }

        AssetPtr<AudioClip> clip;
        float volume = 1;
        float pitch = 1;
    };

    static void Describe(Schema<SFX>& schema);

    int GetSoundIndex() const;
    const AssetPtr<AudioClip>& GetAudioClip(int index) const { return sounds.at(index).clip; }

    /// Both draw a new offset on each call.
    float GetVolume(int index) const;
    float GetPitch(int index) const;

    float GetPanStereo() const { return panStereo; }
    bool GetLoop() const { return loop; }
    void GetSound(AssetPtr<AudioClip>& clip, float& volume, float& pitch, float& pan) const;

private:
    void OnLoaded(const DataNode& source) override;

    std::vector<Sound> sounds;
    float globalVolume = 1;
    bool randomizeVolume = false;
    Core::MinMaxRange randomVolumeRange;
    float globalPitch = 1;
    bool randomizePitch = false;
    Core::MinMaxRange randomPitchRange;
    float panStereo = 0;
    bool loop = false;  // repeats until it is stopped, with a new variant each time
    bool nbSoundsChecked = false;
    bool onlyOneSound = false;  // the first variant is always played
};

void Read(const DataNode& node, SFX::Sound& sound, const ReadContext& context);

}  // namespace Kvo
