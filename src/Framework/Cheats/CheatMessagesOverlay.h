#pragma once

#include "Framework/Prelude.h"

namespace Kvo {

/// Draws the developers' messages while it is enabled.
class CheatMessagesOverlay : public Component {
    void Awake() override;
};

}  // namespace Kvo
