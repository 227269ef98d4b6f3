#pragma once

#include "Framework/Core/Singleton.h"

namespace Kvo {

/// Gives the back key to the top popup, or to the event bus if that won't have it. Disable it to suspend
/// the key.
class EscapeInputCheck : public Singleton<EscapeInputCheck> {
    void Update() override;
};

}  // namespace Kvo
