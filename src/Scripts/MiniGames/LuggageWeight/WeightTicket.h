#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Image.h"
#include "Engine/Rendering/ParticleSystem.h"
#include "Framework/Core/KvoMono.h"

namespace LuggageWeight {

/// The printer beside the scale. Asked to print, it waits a moment, lights up, and rolls the ticket out
/// frame by frame; the ticket counts as printed from the moment it appears.
class WeightTicket : public Kvo::KvoMono {
public:
    static void Describe(Schema<WeightTicket>& schema);

    /// Empty, dark and idle, with any print under way given up.
    void ResetTicket();
    void PrintTicket();
    void SetPrintAnimationSprites(std::vector<AssetPtr<Sprite>> sprites) {
        printAnimationSprites = std::move(sprites);
    }
    bool IsPrinted() const { return isPrinted; }

    Ref<Image> ticketImage;
    int printDuration = 250;            // ms of the whole roll-out
    int delayBeforePrintingTicket = 0;  // ms from the order to the first frame
    Ref<ParticleSystem> printedVFX;     // once the ticket is out
    Ref<Animator> glowAnimator;         // "Pulse" while it prints, back to "Empty" when reset

private:
    Routine Print();

    std::vector<AssetPtr<Sprite>> printAnimationSprites;
    RoutineHandle printing;
    bool isPrinted = false;
};

}  // namespace LuggageWeight
