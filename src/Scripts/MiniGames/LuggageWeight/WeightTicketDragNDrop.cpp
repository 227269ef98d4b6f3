/*
 * Lets the player pick up the printed ticket with one press and has it trail the pointer across
 * the window. ResetTicket has to run first, since it finds the window's rectangle, without which
 * Update does nothing. It also ends by making the ticket undraggable, so SetDragable(true) must
 * come after it. A press then sets isDragged, and Update moves the ticket until SetDragable(false)
 * lets go.
 */
#include "Scripts/MiniGames/LuggageWeight/WeightTicketDragNDrop.h"

#include "Engine/Core/Time.h"
#include "Engine/Input/Input.h"
#include "Engine/Interface/ScreenSpace.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/GameParameters/GameParameters.h"
#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGame.h"

namespace LuggageWeight {

ENGINE_REGISTER(WeightTicketDragNDrop);

void WeightTicketDragNDrop::Describe(Schema<WeightTicketDragNDrop>& schema) {
    schema.Field("miniGameWindow", &WeightTicketDragNDrop::miniGameWindow)
        .Field("ticketImage", &WeightTicketDragNDrop::ticketImage)
        .Field("onClickSFX", &WeightTicketDragNDrop::onClickSFX)
        .Field("onDropSFX", &WeightTicketDragNDrop::onDropSFX)
        .Field("ticketSprite", &WeightTicketDragNDrop::ticketSprite);
}

void WeightTicketDragNDrop::ResetTicket() {
    if (!ticketImage) return;
    if (!windowRect && miniGameWindow) windowRect = miniGameWindow->GetComponent<RectTransform>();
    if (!ticketRect) ticketRect = ticketImage->GetComponent<RectTransform>();
    // A sprite already given by SetTicketSprite is kept; otherwise the image's own one serves.
    if (!ticketSprite) ticketSprite = ticketImage->sprite;
    Transform& transform = GetTransform();
    // Only the first reset measures the rest pose. The ticket goes under the window without moving
    // on screen, so that its local position there is the one to come back to. Measuring again
    // later would record wherever the last drag had left it.
    if (!remembered) {
        if (windowRect) transform.SetParent(windowRect, Keep::World);
        restPosition = transform.LocalPosition();
        if (ticketRect) restSize = ticketRect->GetRect().Size();
        remembered = true;
    }
    // The ticket may have been given another parent, size or turn since, so all of them are put
    // back, and the rest position is read under the same parent as it was measured.
    if (windowRect) transform.SetParent(windowRect, Keep::Local);
    transform.SetLocalPosition(restPosition);
    transform.SetLocalRotation({});
    transform.SetLocalScale(Vector3(1));
    SetSize(restSize);
    ticketImage->color.a = 0;
    SetDragable(false);
}

void WeightTicketDragNDrop::SetDragable(bool value) {
    dragable = value;
    if (ticketImage) ticketImage->SetRaycastTarget(value);
    // Passing true does not start a drag; that takes a press.
    if (!value) isDragged = false;
}

void WeightTicketDragNDrop::SetSize(Vector2 size) {
    if (ticketRect) ticketRect->SetSize(size);
}

void WeightTicketDragNDrop::ApplyTicketSprite() {
    if (!ticketImage) return;
    ticketImage->color = Color{};
    ticketImage->sprite = ticketSprite;
}

void WeightTicketDragNDrop::OnPointerDown(const PointerEvent&) {
    // A second press during a drag is ignored, so the window is told, and the sound played, once
    // per pick-up.
    if (!dragable || isDragged) return;
    if (miniGameWindow) miniGameWindow->OnTicketDragNDropPressed(this);
    Kvo::SFXSingletonPlayer::StaticPlay(onClickSFX, GameParameters::Get().miniGameAMG);
    // Out of the pointer's way, so that the bag underneath hears it come.
    if (ticketImage) ticketImage->SetRaycastTarget(false);
    ApplyTicketSprite();
    isDragged = true;
}

void WeightTicketDragNDrop::Update() {
    if (!isDragged || !windowRect) return;
    // Looked up at the first drag and then kept.
    if (!mainCamera) mainCamera = CameraOf(*windowRect);
    const auto target = ScreenToWorldPoint(*windowRect, Input::PointerPosition(), mainCamera);
    // With no point under the pointer the ticket waits where it is.
    if (!target) return;
    Transform& transform = GetTransform();
    // Covers a share of the remaining way each frame, so it slows as it nears: at 60 frames a
    // second, a quarter. The clamp keeps a frame longer than 1/15 s from overshooting.
    const float share = glm::clamp(Time::Delta() * 15, 0.f, 1.f);
    transform.SetPosition(glm::mix(transform.Position(), *target, share));
}

}  // namespace LuggageWeight
