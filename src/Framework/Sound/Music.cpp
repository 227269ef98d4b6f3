/*
 * Registers the music asset and binds its clips, mixer group and playback settings to the names
 * they are stored under.
 */
#include "Framework/Sound/Music.h"

namespace Kvo {

ENGINE_REGISTER(Music);

void Music::Describe(Schema<Music>& schema) {
    schema.Field("intro", &Music::intro)
        .Field("main", &Music::main)
        .Field("audioMixerGroup", &Music::audioMixerGroup)
        .Field("loop", &Music::loop)
        .Field("volume", &Music::volume)
        .Field("pitch", &Music::pitch)
        .Field("panStereo", &Music::panStereo);
}

}  // namespace Kvo
