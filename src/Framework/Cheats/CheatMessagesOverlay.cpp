/*
 * Hands CheatMessages::Draw to the debug overlay as a drawing pass when the component wakes.
 */
#include "Framework/Cheats/CheatMessagesOverlay.h"

#include "Engine/Debug/DebugOverlay.h"
#include "Framework/Cheats/CheatMessages.h"

namespace Kvo {

ENGINE_REGISTER(CheatMessagesOverlay);

void CheatMessagesOverlay::Awake() {
    DebugOverlay::AddPass(*this, CheatMessages::Draw);
}

}  // namespace Kvo
