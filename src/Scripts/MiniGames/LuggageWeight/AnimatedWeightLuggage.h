#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Image.h"
#include "Engine/Interface/PointerEvent.h"
#include "Framework/Core/KvoMono.h"

namespace LuggageWeight {

class LuggageWeightMiniGame;
class WeightTicketDragNDrop;

/// A bag as the weighing game shows it. It drops onto the scale, is ready to be weighed half a second
/// of scaled time later, shows where its ticket goes once one is printed, and takes the ticket when the
/// pointer brings one over it.
class AnimatedWeightLuggage : public Kvo::KvoMono, public HoverHandler {
public:
    static void Describe(Schema<AnimatedWeightLuggage>& schema);

    /// No stamp, not ready, no ticket on the way.
    void InitLuggage();
    void DropLuggage();
    bool ReadyToBeWeighed() const { return ready; }
    void DisplayStamp(bool shown);
    void SetTicketIsBeingDragged(bool value, Ref<WeightTicketDragNDrop> ticket);
    void SetFinalTicket(AssetPtr<Sprite> sprite) { finalSprite = std::move(sprite); }

    const Ref<Image>& StampImage() const { return stampImage; }

    Ref<LuggageWeightMiniGame> miniGameWindow;
    Ref<Image> stampImage;   // where the ticket goes; the ticket takes its place and size
    Ref<Animator> animator;  // "won" once stamped, where it has it

private:
    void OnPointerEnter(const PointerEvent& event) override;
    Routine Land();

    AssetPtr<Sprite> finalSprite;
    bool ready = false;
    bool ticketBeingDraged = false;
    Ref<WeightTicketDragNDrop> ticketDragNDrop;
};

}  // namespace LuggageWeight
