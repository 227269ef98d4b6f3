/*
 * Runs the weighing game from the drawn weight to the stamped bag. InitMiniGameWindow resets the
 * parts and starts a chain: DropLuggage waits for the bag to land, TurnButtonsOn enables the
 * buttons, the right button starts PrintTicket, and the bag reports the dragged ticket through
 * OnWeightLuggageReceveidStamp, which starts Celebrate. The waits are routines that resume later,
 * so what they use may have gone or the play may have finished meanwhile. currentPreset and
 * currentWeightPreset together fix the right answer for the play.
 */
#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGame.h"

#include "Engine/Core/Random.h"
#include "Framework/EventSystem/GameEventSystem.h"
#include "Framework/Sound/SFXSingletonPlayer.h"
#include "Scripts/Characters/Customer/Customer.h"
#include "Scripts/Luggage/Luggage.h"
#include "Scripts/MiniGames/LuggageWeight/AnimatedWeightLuggage.h"
#include "Scripts/MiniGames/LuggageWeight/WeightGauge.h"
#include "Scripts/MiniGames/LuggageWeight/WeightTicket.h"
#include "Scripts/MiniGames/LuggageWeight/WeightTicketDragNDrop.h"

using Kvo::GameEventSystem;

namespace LuggageWeight {

ENGINE_REGISTER(LuggageWeightMiniGame);

void WeightButton::Describe(Schema<WeightButton>& schema) {
    schema.Field("button", &WeightButton::button)
        .Field("weightCategory", &WeightButton::weightCategory)
        .Field("ticketSprite", &WeightButton::ticketSprite)
        .Field("printAnimationSprites", &WeightButton::printAnimationSprites)
        .Field("finalTicketSprite", &WeightButton::finalTicketSprite)
        .Field("animator", &WeightButton::animator);
}

void LuggageWeightMiniGame::Describe(Schema<LuggageWeightMiniGame>& schema) {
    schema.Inherit<MiniGameWindow>()
        .Field("weightGauge", &LuggageWeightMiniGame::weightGauge)
        .Field("weightTicket", &LuggageWeightMiniGame::weightTicket)
        .Field("weightTicketDragNDrop", &LuggageWeightMiniGame::weightTicketDragNDrop)
        .Field("animatedWeightLuggageParent", &LuggageWeightMiniGame::animatedWeightLuggageParent)
        .Field("delayBeforeClosing", &LuggageWeightMiniGame::delayBeforeClosing)
        .Field("weightButtons", &LuggageWeightMiniGame::weightButtons)
        .Field("cheatLuggage", &LuggageWeightMiniGame::cheatLuggage)
        .Field("printTicketSFX", &LuggageWeightMiniGame::printTicketSFX);
}

void LuggageWeightMiniGame::InitMiniGameWindow(AssetPtr<MiniGame> game, Ref<Customer> customer) {
    // Both arguments are moved from here, so the code below reads owner and _customer instead.
    currentPreset = BaseInit<LuggageWeightMiniGamePreset>(std::move(game), std::move(customer));
    // The listeners are added once, however often the window is set up. A second one on a button
    // would handle one press twice and charge a mistake double.
    if (!buttonsBound) {
        for (const WeightButton& weightButton : weightButtons) {
            if (!weightButton.button) continue;
            weightButton.button->onClick.AddListener(
                this, [this, button = weightButton.button] { OnButtonPressed(*button); });
        }
        buttonsBound = true;
    }
    // The buttons stay off until the bag has been weighed; TurnButtonsOn brings them back.
    for (const WeightButton& weightButton : weightButtons) {
        if (weightButton.button) weightButton.button->SetInteractable(false);
    }

    if (weightLuggageObject) Destroy(*std::exchange(weightLuggageObject, nullptr));
    weightLuggage = nullptr;
    // With no weights there is no index to draw, and the at() in DrawnWeight would throw.
    if (currentPreset->weight.empty()) {
        Log::Error("Mini-game {}: preset {} has no weights to draw", Name(), currentPreset->Name());
        return GiveUpOnceOpen();
    }
    // The drawn index holds for the whole play: the gauge is set from it and the buttons are
    // judged by it.
    currentWeightPreset = Random().Range(0, static_cast<int>(currentPreset->weight.size()));
    if (weightTicket) weightTicket->ResetTicket();
    if (weightTicketDragNDrop) weightTicketDragNDrop->ResetTicket();
    if (weightGauge) weightGauge->ResetGauge(*currentPreset, currentWeightPreset);

    if (owner)
        weightLuggageObject =
            Luggage::InstantiateBagForMiniGame(*owner, _customer, cheatLuggage, animatedWeightLuggageParent);
    if (weightLuggageObject) {
        weightLuggage = weightLuggageObject->GetComponent<AnimatedWeightLuggage>();
        if (!weightLuggage)
            Log::Error("Mini-game {}: bag {} cannot be weighed", Name(), weightLuggageObject->Name());
    }
    if (!weightLuggage) return GiveUpOnceOpen();
    // The bag reports its ticket through this reference; without it the play could not be won.
    weightLuggage->miniGameWindow = this;
    weightLuggage->InitLuggage();
    FetchTutorialStatus();
    StartRoutine(DropLuggage());
}

const Weight& LuggageWeightMiniGame::DrawnWeight() const {
    return currentPreset->weight.at(static_cast<std::size_t>(currentWeightPreset));
}

Routine LuggageWeightMiniGame::DropLuggage() {
    if (gameplayAnimator) gameplayAnimator->SetTrigger("start");
    // The bag's own DropLuggage starts a wait and returns at once, so its readiness is polled
    // below once a frame.
    weightLuggage->DropLuggage();
    while (weightLuggage && !weightLuggage->ReadyToBeWeighed()) co_await NextFrame();
    if (weightGauge) weightGauge->WeighLuggage();
    StartRoutine(TurnButtonsOn());
}

Routine LuggageWeightMiniGame::TurnButtonsOn() {
    // Buttons come on one after another, 0.1 s apart: three of them at about 0, 0.1 and 0.2 s.
    for (const WeightButton& weightButton : weightButtons) {
        if (weightButton.animator) weightButton.animator->SetTrigger("TurnOn");
        if (weightButton.button) weightButton.button->SetInteractable(true);
        co_await WaitForSeconds(0.1f);
    }
}

void LuggageWeightMiniGame::OnButtonPressed(const Button& pressed) {
    // Buttons are matched by address. If one were listed twice, the later entry would win; an
    // unlisted one does nothing.
    for (int index = static_cast<int>(weightButtons.size()) - 1; index >= 0; --index) {
        if (weightButtons[static_cast<std::size_t>(index)].button == &pressed)
            return OnWeightButtonPressed(index);
    }
}

void LuggageWeightMiniGame::OnWeightButtonPressed(int index) {
    const WeightButton& pressed = weightButtons.at(static_cast<std::size_t>(index));
    // A wrong button costs time and goes off, so the same mistake is not charged twice; the others
    // stay open for another try.
    if (pressed.weightCategory != DrawnWeight().category) {
        LooseTime(currentPreset->timeLostPerMistake);
        if (pressed.animator) pressed.animator->SetTrigger("Disabled");
        if (pressed.button) pressed.button->SetInteractable(false);
        return;
    }
    OnGameCorrect();
    // The pressed button is switched off with the rest, but it gets no "Disabled" trigger.
    SetWeightButtonsInteractable(false, index);
    if (weightTicket) weightTicket->SetPrintAnimationSprites(pressed.printAnimationSprites);
    if (weightTicketDragNDrop) weightTicketDragNDrop->SetTicketSprite(pressed.ticketSprite);
    if (weightLuggage) weightLuggage->SetFinalTicket(pressed.finalTicketSprite);
    StartRoutine(PrintTicket());
}

void LuggageWeightMiniGame::SetWeightButtonsInteractable(bool interactable, int except) {
    for (int index = 0; index < static_cast<int>(weightButtons.size()); ++index) {
        const WeightButton& weightButton = weightButtons[static_cast<std::size_t>(index)];
        // Buttons already off are skipped, so one disabled by an earlier mistake does not get its
        // trigger again.
        if (!weightButton.button || !weightButton.button->interactable) continue;
        weightButton.button->SetInteractable(interactable);
        if (index != except && weightButton.animator) weightButton.animator->SetTrigger("Disabled");
    }
}

Routine LuggageWeightMiniGame::PrintTicket() {
    Kvo::SFXSingletonPlayer::StaticPlay(printTicketSFX, audioMixerGroup);
    if (weightTicket) weightTicket->PrintTicket();
    if (weightTicketDragNDrop) weightTicketDragNDrop->ResetTicket();
    while (weightTicket && !weightTicket->IsPrinted()) co_await NextFrame();
    // Time can run out during the printing. FinishPlay has then stopped the dragging, and going on
    // would allow it again.
    if (finished) co_return;
    if (weightLuggage) weightLuggage->DisplayStamp(true);
    if (weightTicketDragNDrop) weightTicketDragNDrop->SetDragable(true);
}

// The ticket is now on its way with the pointer, so the printed one is reset and the bag is armed
// to take it.
void LuggageWeightMiniGame::OnTicketDragNDropPressed(Ref<WeightTicketDragNDrop> ticket) {
    if (weightTicket) weightTicket->ResetTicket();
    if (weightLuggage) weightLuggage->SetTicketIsBeingDragged(true, std::move(ticket));
}

void LuggageWeightMiniGame::OnWeightLuggageReceveidStamp() {
    // A ticket brought in after a time-out, while the window closes, wins nothing.
    if (finished) return;
    // Stops the timer, so that it cannot run out during the pause in Celebrate.
    StopUpdate();
    StartRoutine(Celebrate());
}

Routine LuggageWeightMiniGame::Celebrate() {
    // Without a stamp the particles appear at the window's own transform.
    const Ref<Transform> stamp = weightLuggage && weightLuggage->StampImage()
                                     ? Ref<Transform>(&weightLuggage->StampImage()->GetTransform())
                                     : Ref<Transform>(&GetTransform());
    GameEventSystem::Events().vfx.Invoke({stamp, "minigameClickParticlesPool"});
    OnGameCompleted();
    if (gameplayAnimator) gameplayAnimator->SetTrigger("won");
    // The delay is in milliseconds: 1500 waits 1.5 s between completing the game and finishing it.
    co_await WaitForSeconds(static_cast<float>(delayBeforeClosing) / 1000);
    OnGameFinished();
}

void LuggageWeightMiniGame::FinishPlay() {
    // Nothing more is to be played, whichever way it ended.
    for (const WeightButton& weightButton : weightButtons) {
        if (weightButton.button) weightButton.button->SetInteractable(false);
    }
    if (weightTicketDragNDrop) weightTicketDragNDrop->SetDragable(false);
    // Won or not, the bag is weighed: it goes on to the belt. Without a passenger nobody's bag is.
    GameEventSystem::Events().customerLuggageWeighted.Invoke(_customer);
    MiniGameWindow::FinishPlay();
}

}  // namespace LuggageWeight
