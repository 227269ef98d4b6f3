#pragma once

#include "Engine/Interface/Image.h"
#include "Engine/Interface/PointerEvent.h"
#include "Framework/Core/KvoMono.h"
#include "Framework/Sound/SFX.h"

namespace LuggageWeight {

class LuggageWeightMiniGame;

/// The ticket that the player takes from the printer to the bag. Once pressed it follows the pointer,
/// held or not, until the pointer reaches the bag, which then takes it as its stamp.
class WeightTicketDragNDrop : public Kvo::KvoMono, public PressHandler {
public:
    static void Describe(Schema<WeightTicketDragNDrop>& schema);

    /// Back at the printer's mouth, unseen and out of reach.
    void ResetTicket();
    /// Only a draggable ticket is a pointer target; making it undraggable also lets go of it.
    void SetDragable(bool dragable);
    void SetTicketSprite(AssetPtr<Sprite> sprite) { ticketSprite = std::move(sprite); }
    void SetSize(Vector2 size);
    /// Shows the ticket as it is dragged: white, opaque.
    void ApplyTicketSprite();

    bool IsDragable() const { return dragable; }
    bool IsDragged() const { return isDragged; }
    const Ref<Image>& TicketImage() const { return ticketImage; }

    Ref<LuggageWeightMiniGame> miniGameWindow;
    Ref<Image> ticketImage;
    AssetPtr<Kvo::SFX> onClickSFX;
    AssetPtr<Kvo::SFX> onDropSFX;  // left silent: the win's own sound marks the landing

private:
    void OnPointerDown(const PointerEvent& event) override;
    void Update() override;

    Ref<RectTransform> windowRect;  // found on first use
    Ref<RectTransform> ticketRect;
    AssetPtr<Sprite> ticketSprite;
    Vector3 restPosition{};  // local, under the window; remembered the first time
    Vector2 restSize{};
    bool remembered = false;
    bool dragable = false;
    bool isDragged = false;
    Ref<Camera> mainCamera;  // the one that the window is seen through
};

}  // namespace LuggageWeight
