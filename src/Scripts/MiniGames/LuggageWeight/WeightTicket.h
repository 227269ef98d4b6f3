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

    /// Empty, dark and idle. A print under way rolls on unseen, and still ends with its sparks.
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
    Ref<Animator> glowAnimator;         // "Pulse" once it prints, until reset to its state "Empty"

private:
    Routine Print();

    std::vector<AssetPtr<Sprite>> printAnimationSprites;
    bool isPrinted = false;
};

}  // namespace LuggageWeight
