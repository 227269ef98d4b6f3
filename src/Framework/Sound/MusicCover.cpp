/*
 * Starts a cover when enabled and ends that same cover when disabled; without a music manager,
 * neither does anything.
 */
#include "Framework/Sound/MusicCover.h"

#include "Framework/Sound/MusicManager.h"

namespace Kvo {

ENGINE_REGISTER(MusicCover);

void MusicCover::Describe(Schema<MusicCover>& schema) {
    schema.Field("music", &MusicCover::music);
}

void MusicCover::OnEnable() {
    if (const auto manager = MusicManager::Instance()) manager->Cover(music);
}

void MusicCover::OnDisable() {
    if (const auto manager = MusicManager::Instance()) manager->EndCover(music);
}

}  // namespace Kvo
