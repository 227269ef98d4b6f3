/*
 * Registers the player, and describes its mixer group as a data field and its play and stop calls
 * as named methods.
 */
#include "Framework/Sound/SFXPlayer.h"

namespace Kvo {

ENGINE_REGISTER(SFXPlayer);

void SFXPlayer::Describe(Schema<SFXPlayer>& schema) {
    schema.Field("audioMixerGroup", &SFXPlayer::audioMixerGroup)
        .Method("Play", &SFXPlayer::Play)
        .Method("PlayNoOverlap", &SFXPlayer::PlayNoOverlap)
        .Method("Stop", &SFXPlayer::Stop)
        .Method("StopAll", &SFXPlayer::StopAll);
}

}  // namespace Kvo
