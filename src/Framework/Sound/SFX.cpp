/*
 * Picks one sound of an effect and works out its volume and pitch. GetSound draws the index once
 * and passes it to the getters, so that clip, volume and pitch belong to the same sound.
 */
#include "Framework/Sound/SFX.h"

#include <algorithm>

namespace Kvo {

ENGINE_REGISTER(SFX);

void SFX::Sound::Describe(Schema<Sound>& schema) {
    schema.Field("clip", &Sound::clip).Field("volume", &Sound::volume).Field("pitch", &Sound::pitch);
}

void Read(const DataNode& node, SFX::Sound& sound, const ReadContext& context) {
    // A plain value is short for the clip alone; volume and pitch stay as they are in `sound`.
    if (node.IsScalar()) return Read(node, sound.clip, context);
    TypeOf<SFX::Sound>().ReadFields(&sound, node, context);
}

void SFX::Describe(Schema<SFX>& schema) {
    schema.Field("sounds", &SFX::sounds)
        .Field("globalVolume", &SFX::globalVolume)
        .Field("randomizeVolume", &SFX::randomizeVolume)
        .Field("randomVolumeRange", &SFX::randomVolumeRange)
        .Field("globalPitch", &SFX::globalPitch)
        .Field("randomizePitch", &SFX::randomizePitch)
        .Field("randomPitchRange", &SFX::randomPitchRange)
        .Field("panStereo", &SFX::panStereo)
        .Field("loop", &SFX::loop)
        .Field("nbSoundsChecked", &SFX::nbSoundsChecked)
        .Field("onlyOneSound", &SFX::onlyOneSound);
}

void SFX::OnLoaded(const DataNode& /*source*/) {
    if (!nbSoundsChecked && sounds.size() == 1) onlyOneSound = true;
    // Leaves at least one entry, so index 0 exists for the at() calls below.
    if (sounds.empty()) sounds.emplace_back();  // playing it reports the missing clip
}

int SFX::GetSoundIndex() const {
    return onlyOneSound ? 0 : CosmeticRandom().Range(0, static_cast<int>(sounds.size()));
}

float SFX::GetVolume(int index) const {
    const float offset = randomizeVolume ? randomVolumeRange.Value(CosmeticRandom()) : 0;
    // The offset is added after both factors and the sum clamped: 0.8 * 0.9 + 0.4 = 1.12 becomes
    // 1.
    return std::clamp(sounds.at(index).volume * globalVolume + offset, 0.f, 1.f);
}

float SFX::GetPitch(int index) const {
    const float offset = randomizePitch ? randomPitchRange.Value(CosmeticRandom()) : 0;
    return std::clamp(sounds.at(index).pitch * globalPitch + offset, minPitch, maxPitch);
}

void SFX::GetSound(AssetPtr<AudioClip>& clip, float& volume, float& pitch, float& pan) const {
    const int index = GetSoundIndex();
    clip = GetAudioClip(index);
    volume = GetVolume(index);
    pitch = GetPitch(index);
    pan = panStereo;
}

}  // namespace Kvo
