/*
 * Plays the printing of a ticket as a timed routine. PrintTicket starts Print, which waits, pulses
 * the glow, shows the image and steps through the sprites before it sets off the particles.
 * ResetTicket undoes what is seen and clears isPrinted, but leaves a running Print alone. The
 * sprites for the class must be set before the order to print.
 */
#include "Scripts/MiniGames/LuggageWeight/WeightTicket.h"

#include "Engine/Animation/Animator.h"

namespace LuggageWeight {

ENGINE_REGISTER(WeightTicket);

void WeightTicket::Describe(Schema<WeightTicket>& schema) {
    schema.Field("ticketImage", &WeightTicket::ticketImage)
        .Field("printDuration", &WeightTicket::printDuration)
        .Field("delayBeforePrintingTicket", &WeightTicket::delayBeforePrintingTicket)
        .Field("printedVFX", &WeightTicket::printedVFX)
        .Field("glowAnimator", &WeightTicket::glowAnimator)
        .Field("printAnimationSprites", &WeightTicket::printAnimationSprites);
}

void WeightTicket::ResetTicket() {
    if (ticketImage) {
        // Both are cleared, since Print restores the colour before it sets the first frame.
        ticketImage->sprite = nullptr;
        ticketImage->color.a = 0;
    }
    isPrinted = false;
    // Straight to the state: a trigger set while already there would linger, and cut the next pulse short.
    if (glowAnimator) glowAnimator->Play("Empty");
    if (printedVFX) printedVFX->Stop();
}

void WeightTicket::PrintTicket() {
    StartRoutine(Print());
}

Routine WeightTicket::Print() {
    co_await WaitForSeconds(static_cast<float>(delayBeforePrintingTicket) / 1000);
    if (glowAnimator) glowAnimator->SetTrigger("Pulse");
    if (ticketImage) ticketImage->color = Color{};
    // Set before the frames roll, so IsPrinted turns true while the animation is still running.
    isPrinted = true;
    // The whole duration is shared equally: 250 ms over 10 sprites gives 0.025 s each. With no
    // sprites the loop below is skipped.
    const float frameSeconds =
        printAnimationSprites.empty()
            ? 0
            : static_cast<float>(printDuration) / static_cast<float>(printAnimationSprites.size()) / 1000;
    for (const AssetPtr<Sprite>& frame : printAnimationSprites) {
        if (ticketImage) {
            ticketImage->sprite = frame;
            // Frames may differ in size, so the image is fitted to each one.
            ticketImage->SetNativeSize();
        }
        co_await WaitForSeconds(frameSeconds);
    }
    if (printedVFX) printedVFX->Play();
}

}  // namespace LuggageWeight
