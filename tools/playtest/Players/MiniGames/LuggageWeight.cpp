// The weighing game: once the needle has settled, press the class that it points at, then take the ticket
// from the printer to the bag. A miss presses the class beside it, which costs time, and is tried again.

#include <cmath>

#include "../MiniGames.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Scripts/MiniGames/LuggageWeight/AnimatedWeightLuggage.h"
#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGame.h"
#include "Scripts/MiniGames/LuggageWeight/WeightGauge.h"
#include "Scripts/MiniGames/LuggageWeight/WeightTicketDragNDrop.h"

namespace Playtest {
namespace {

using namespace LuggageWeight;

constexpr int gapFrames = 12;
constexpr int dragFrames = 20;

Vector2 Middle(const Component& element) {
    const Ref<RectTransform> rect = element.GetComponent<RectTransform>();
    return rect ? ScreenCenter(*rect) : Vector2();
}

void PlayLuggageWeight(MiniGameWindow& window, Hand& hand, const Knack& knack) {
    auto& game = static_cast<LuggageWeightMiniGame&>(window);
    const Ref<AnimatedWeightLuggage>& bag = game.WeightLuggage();
    const Ref<WeightTicketDragNDrop>& ticket = game.weightTicketDragNDrop;
    if (!bag || !ticket || !game.weightGauge || !hand.IsFree(knack.Frames(gapFrames))) return;

    if (ticket->IsDragable() && !ticket->IsDragged()) {
        const Component& target =
            bag->StampImage() ? static_cast<const Component&>(*bag->StampImage()) : *bag;
        return hand.Drag(Middle(*ticket), Middle(target), knack.Frames(dragFrames));
    }
    // Read off the dial, as a player would.
    if (!bag->ReadyToBeWeighed() || game.weightGauge->IsSwinging()) return;
    int shown = std::clamp(static_cast<int>(std::floor(game.weightGauge->DisplayedWeight())), 0, 3);
    // A miss reads the class beside it.
    if (knack.Misses()) shown = shown == 3 ? 2 : shown + 1;
    for (const WeightButton& weightButton : game.weightButtons) {
        if (weightButton.button && weightButton.button->IsInteractable() &&
            static_cast<int>(weightButton.weightCategory) == shown)
            return hand.Tap(Middle(*weightButton.button));
    }
}

[[maybe_unused]] const bool taught = TeachMiniGame(typeid(LuggageWeightMiniGame), &PlayLuggageWeight);

}  // namespace
}  // namespace Playtest
