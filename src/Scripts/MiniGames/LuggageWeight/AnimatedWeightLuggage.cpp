/*
 * Shows one bag on the scale and receives its ticket. DropLuggage starts the timed wait that makes
 * the bag ready, and SetTicketIsBeingDragged arms it for a ticket. Once armed, a pointer entering
 * the bag fixes the ticket in the stamp's place and tells the mini-game window.
 */
#include "Scripts/MiniGames/LuggageWeight/AnimatedWeightLuggage.h"

#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGame.h"
#include "Scripts/MiniGames/LuggageWeight/WeightTicketDragNDrop.h"

namespace LuggageWeight {

ENGINE_REGISTER(AnimatedWeightLuggage);

void AnimatedWeightLuggage::Describe(Schema<AnimatedWeightLuggage>& schema) {
    schema.Field("stampImage", &AnimatedWeightLuggage::stampImage)
        .Field("animator", &AnimatedWeightLuggage::animator);
}

void AnimatedWeightLuggage::InitLuggage() {
    DisplayStamp(false);
    ready = false;
    SetTicketIsBeingDragged(false, nullptr);
}

void AnimatedWeightLuggage::DropLuggage() {
    StartRoutine(Land());
}

Routine AnimatedWeightLuggage::Land() {
    co_await WaitForSeconds(0.5f);
    ready = true;
}

void AnimatedWeightLuggage::DisplayStamp(bool shown) {
    if (stampImage) stampImage->GetGameObject().SetActive(shown);
}

void AnimatedWeightLuggage::SetTicketIsBeingDragged(bool value, Ref<WeightTicketDragNDrop> ticket) {
    ticketBeingDraged = value;
    ticketDragNDrop = std::move(ticket);
}

void AnimatedWeightLuggage::OnPointerEnter(const PointerEvent&) {
    // Without a ticket on the way, the pointer passes over the bag to no effect.
    if (!ticketBeingDraged || !ticketDragNDrop) return;
    WeightTicketDragNDrop& ticket = *ticketDragNDrop;
    ticket.SetDragable(false);
    if (const Ref<Image>& image = ticket.TicketImage()) image->SetRaycastTarget(false);
    Transform& placed = ticket.GetTransform();
    if (stampImage) {
        const Transform& stamp = stampImage->GetTransform();
        placed.SetPosition(stamp.Position());
        placed.SetRotation(stamp.Rotation());
        if (const Ref<RectTransform> rect = stampImage->GetComponent<RectTransform>())
            ticket.SetSize(rect->GetRect().Size());
    }
    if (const Ref<Image>& image = ticket.TicketImage()) {
        image->sprite = finalSprite;
        image->color = Color{};
    }
    // Keep::World preserves the position and rotation just copied from the stamp while the parent
    // changes.
    placed.SetParent(GetTransform().Parent(), Keep::World);
    if (animator && animator->HasParameter("won")) animator->SetTrigger("won");
    // The bag is disarmed before the window is told, so a second pointer entry cannot deliver the
    // same ticket again.
    SetTicketIsBeingDragged(false, nullptr);
    if (miniGameWindow) miniGameWindow->OnWeightLuggageReceveidStamp();
}

}  // namespace LuggageWeight
