/*
 * Holds a muffle while enabled, with the component itself as the key, so disabling it lifts its
 * own hold and leaves those of others.
 */
#include "Framework/Sound/MusicLowpasser.h"

#include "Framework/Sound/MusicManager.h"

namespace Kvo {

ENGINE_REGISTER(MusicLowpasser);

void MusicLowpasser::Describe(Schema<MusicLowpasser>& schema) {
    schema.Field("lowpassFrequency", &MusicLowpasser::lowpassFrequency);
}

void MusicLowpasser::OnEnable() {
    if (const auto manager = MusicManager::Instance()) manager->Muffle(this, lowpassFrequency);
}

void MusicLowpasser::OnDisable() {
    if (const auto manager = MusicManager::Instance()) manager->Unmuffle(this);
}

}  // namespace Kvo
