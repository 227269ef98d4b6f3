#pragma once

#include "Framework/Core/KvoMono.h"
#include "Framework/Sound/Music.h"

namespace Kvo {

/// Plays its tune in place of the one that was playing for as long as it is enabled, and then takes that
/// one up again where it was left.
class MusicCover : public KvoMono {
public:
    static void Describe(Schema<MusicCover>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    AssetPtr<Music> music;
};

}  // namespace Kvo
