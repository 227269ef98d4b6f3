/*
 * Looks for a mouse that is not yet found and has an active hitbox, and taps it once it has stayed
 * out for the reaction time.
 */
#include "Mouse.h"

#include "Engine/Core/Time.h"
#include "Engine/Scene/Search.h"
#include "Scripts/FindTheMouseGame/FindTheMouseGame.h"

namespace Playtest {

bool MouseWatch::Tap(Hand& hand, int reactionFrames) {
    // Its hitbox is on only while it shows.
    Ref<Kvo::Pointable> out;
    for (const Ref<FindTheMouseGame>& mouse : Engine::FindObjectsOfType<FindTheMouseGame>()) {
        if (mouse->IsFound()) continue;
        for (const Ref<Kvo::Pointable>& hitbox :
             mouse->GetGameObject().GetComponentsInChildren<Kvo::Pointable>())
            if (hitbox->IsActiveAndEnabled()) out = hitbox;
    }
    if (!out) {
        seenAt = -1;
        return false;
    }
    const std::int64_t now = Engine::Time::FrameCount();
    if (seenAt < 0) seenAt = now;
    // First seen in frame 100 with a reaction of 9, it is tapped from frame 109; a tap that
    // reaches nothing is tried again next call.
    return now - seenAt >= reactionFrames && hand.Tap(*out);
}

}  // namespace Playtest
