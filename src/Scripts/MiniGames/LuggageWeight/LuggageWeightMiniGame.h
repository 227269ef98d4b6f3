#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Interface/Button.h"
#include "Framework/Sound/SFX.h"
#include "Scripts/MiniGames/Framework/MiniGameWindow.h"
#include "Scripts/MiniGames/LuggageWeight/LuggageWeightMiniGamePreset.h"

class Luggage;

namespace LuggageWeight {

class AnimatedWeightLuggage;
class WeightGauge;
class WeightTicket;
class WeightTicketDragNDrop;

/// One of the scale's class buttons, and what the printer makes of it.
struct WeightButton {
    static void Describe(Schema<WeightButton>& schema);

    Ref<Button> button;
    LuggageWeightCategory weightCategory = LuggageWeightCategory::WeightA;
    AssetPtr<Sprite> ticketSprite;                        // the ticket as it is dragged
    std::vector<AssetPtr<Sprite>> printAnimationSprites;  // the printer rolling it out
    AssetPtr<Sprite> finalTicketSprite;                   // the ticket once it is on the bag
    Ref<Animator> animator;                               // "TurnOn" and "Disabled"
};

/// Weighing a passenger's bag at check-in. The bag drops onto the scale, the needle swings to its weight,
/// and the player presses the class it falls in; a wrong class costs time and is greyed out. The printer
/// then prints the class's ticket, which the player drags onto the bag. Whether won or timed out, the bag
/// then counts as weighed, and goes on to the belt.
///
/// Its steps are routines of the window rather than states of its stage, which only plays "start" and
/// "won".
class LuggageWeightMiniGame : public MiniGameWindow {
public:
    static void Describe(Schema<LuggageWeightMiniGame>& schema);

    const std::type_info& PresetType() const override { return typeid(LuggageWeightMiniGamePreset); }
    void InitMiniGameWindow(AssetPtr<MiniGame> game, Ref<Customer> customer) override;

    void OnButtonPressed(const Button& pressed);
    void OnWeightButtonPressed(int index);
    /// Every button that is still interactable but the one excepted becomes so, greyed out.
    void SetWeightButtonsInteractable(bool interactable, int except);
    void OnTicketDragNDropPressed(Ref<WeightTicketDragNDrop> ticket);
    void OnWeightLuggageReceveidStamp();

    const Weight& DrawnWeight() const;
    const AssetPtr<LuggageWeightMiniGamePreset>& CurrentPreset() const { return currentPreset; }
    const Ref<AnimatedWeightLuggage>& WeightLuggage() const { return weightLuggage; }

    Ref<WeightGauge> weightGauge;
    Ref<WeightTicket> weightTicket;  // the printer
    Ref<WeightTicketDragNDrop> weightTicketDragNDrop;
    Ref<Transform> animatedWeightLuggageParent;
    int delayBeforeClosing = 1000;  // ms from the stamp to the end
    std::vector<WeightButton> weightButtons;
    AssetPtr<Luggage> cheatLuggage;  // weighed when there is no passenger
    AssetPtr<Kvo::SFX> printTicketSFX;

protected:
    void FinishPlay() override;

private:
    Routine DropLuggage();
    Routine TurnButtonsOn();
    Routine PrintTicket();
    Routine Celebrate();

    AssetPtr<LuggageWeightMiniGamePreset> currentPreset;
    int currentWeightPreset = 0;  // into the preset's weights
    Ref<AnimatedWeightLuggage> weightLuggage;
    Ref<GameObject> weightLuggageObject;
    bool buttonsBound = false;
};

}  // namespace LuggageWeight
