#pragma once

#include "Engine/Interface/Text.h"
#include "Framework/Prelude.h"

/// The overlay that tells a first-time player what to do. The timer waits while it is shown.
class MinigameTutorial : public Component {
public:
    static void Describe(Schema<MinigameTutorial>& schema);

    /// With `mouseAndFingerControls`, a device without a touch screen reads the key's "_PC" variant.
    void Init(std::string key, bool mouseAndFingerControls);

    Ref<Text> message;
};
