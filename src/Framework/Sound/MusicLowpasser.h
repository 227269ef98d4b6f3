#pragma once

#include "Framework/Core/KvoMono.h"

namespace Kvo {

/// Muffles the music for as long as it is enabled.
class MusicLowpasser : public KvoMono {
public:
    static void Describe(Schema<MusicLowpasser>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;

    float lowpassFrequency = 800;  // hertz
};

}  // namespace Kvo
